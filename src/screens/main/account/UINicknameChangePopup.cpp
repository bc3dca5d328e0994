/*
 * Takes a new nickname through two gates. When editing ends, the name is tested by the local rules
 * and then by the backend, and isError records the outcome; accepting needs isError to be false
 * and the price to be payable. Refresh turns that state into one of two buttons, free or paid,
 * which share a single click handler.
 */
#include "screens/main/account/UINicknameChangePopup.h"

#include "core/ui/Kit.h"
#include "player/rules/Profile.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"
#include "widgets/UINeedCurrency.h"

using namespace ui::nodes;

void UINicknameChangePopup::Open()
{
    UIManager::Open<UINicknameChangePopup>();
}

Node UINicknameChangePopup::Layout()
{
    // Both buttons carry this caption and the same handler; Refresh shows exactly one of them.
    const ui::Text change = Loc("ui_text_nickname_change_accept");
    return Dialog(Loc("ui_text_nickname_change"), {.width = 600},
        Label(Loc("ui_text_nickname_change_desc"), theme::Muted.Sized(22).Centered()),
        TextInput(inputField, Loc("ui_text_nickname_change_placeholder"),
            [this] { OnEndEdit_CheckNickname(); }),
        Label(errorDescText, theme::Warning.Centered()).MinSize(0, 36),
        Row({.justify = Justify::Center},
            Button(acceptButton, theme::Green, change, UI_CLICK(OnClick_Accept)).Width(280),
            CostButton(needCurrency, theme::Orange, change, UI_CLICK(OnClick_Accept))
                .Width(280)
                .As(diaAcceptButton)));
}

std::string UINicknameChangePopup::Candidate() const
{
    // The check and the rename both read the input through here, so both work on the name as
    // ToNickname returns it and not on the raw text.
    return Profile::ToNickname(inputField->GetText());
}

void UINicknameChangePopup::Refresh()
{
    const bool isFree = Profile::HasDefaultNickname();
    acceptButton->SetActive(isFree);
    // isError starts out true, so the free button stays disabled until a name has passed.
    // OnClick_Accept tests the flag itself as well, which covers the paid button.
    acceptButton->SetState(!isError);
    diaAcceptButton->SetActive(!isFree);
    needCurrency->Initialize(E::CurrencyType::dia, Profile::NickChangeDia());
    needCurrency->SetAffordable(Profile::CanPayForNickname());
}

void UINicknameChangePopup::SetError(std::string_view key)
{
    isError = !key.empty();
    errorDescText->SetText(isError ? Loc(std::string(key)) : ui::Text{});
    Refresh();
}

void UINicknameChangePopup::OnEndEdit_CheckNickname()
{
    // Editing also ends when the popup goes.
    if (IsClosing() || !IsActive())
        return;
    const std::string candidate = Candidate();
    // The local rules come first, so a name they refuse costs no request to the backend.
    if (const std::string_view refusal = Profile::CheckNickname(candidate); !refusal.empty()) {
        SetError(refusal);
        return;
    }
    const BackendResult answer = BackendManager::Instance().Login().CheckNickname(candidate);
    if (answer.IsSuccess()) {
        SetError({});
    } else if (answer.statusCode == Status::Conflict) {
        // A conflict is the one failure with a message of its own: somebody else has the name.
        SetError(Profile::Refusal::Taken);
    } else {
        // Unanswered, the name stays blocked, under whatever was said before.
        isError = true;
        Refresh();
    }
}

void UINicknameChangePopup::OnClick_Accept()
{
    PlayClickSound();
    // Only a name that passed its check, which ends the editing, is taken.
    if (isError || !Profile::CanPayForNickname())
        return;
    // A rename that the backend refuses leaves the old name, unpaid, and closes all the same.
    const std::string candidate = Candidate();
    if (BackendManager::Instance().Login().UpdateNickname(candidate)) {
        // The local record changes only after the backend has accepted the name, and before Sync,
        // so that the sync already finds the new one.
        Profile::ChangeNickname(candidate);
        BackendManager::Instance().Sync();
    }
    Close();
}
