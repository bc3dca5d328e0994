#include "screens/main/account/UINicknameChangePopup.h"

#include "core/ui/Kit.h"
#include "player/rules/Profile.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"
#include "widgets/UINeedCurrency.h"

using namespace ui::nodes;

namespace {

/// The text key of the backend's objection, or empty.
std::string_view AskBackend(const std::string& nickname)
{
    const BackendResult result = BackendManager::Instance().Login().CheckNickname(nickname);
    if (result.IsSuccess())
        return {};
    if (result.statusCode == Status::Conflict)
        return Profile::Refusal::Taken;
    return result.statusCode == Status::BadRequest ? Profile::Refusal::Forbidden
                                                   : Profile::Refusal::NotAnswered;
}

} // namespace

void UINicknameChangePopup::Open()
{
    UIManager::Open<UINicknameChangePopup>();
}

Node UINicknameChangePopup::Layout()
{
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
    return Profile::ToNickname(inputField->GetText());
}

void UINicknameChangePopup::Refresh()
{
    const bool isFree = Profile::HasDefaultNickname();
    acceptButton->SetActive(isFree);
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
    const std::string_view refusal = Profile::CheckNickname(Candidate());
    SetError(refusal.empty() ? AskBackend(Candidate()) : refusal);
}

void UINicknameChangePopup::OnClick_Accept()
{
    PlayClickSound();
    OnEndEdit_CheckNickname();
    if (isError)
        return;
    if (!BackendManager::Instance().Login().UpdateNickname(Candidate())) {
        SetError(Profile::Refusal::NotAnswered);
        return;
    }
    Profile::ChangeNickname(Candidate());
    BackendManager::Instance().Sync();
    Close();
}
