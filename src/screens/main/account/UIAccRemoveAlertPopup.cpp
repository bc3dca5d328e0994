/*
 * Guards account deletion behind a typed phrase. Each change of the input recomputes the confirm
 * button's state through IsConfirmed, and the click tests the same condition again before it calls
 * Withdraw on the backend login.
 */
#include "screens/main/account/UIAccRemoveAlertPopup.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"

using namespace ui::nodes;

namespace {

// Names both the phrase that Layout displays and the one that IsConfirmed expects, so the two
// cannot drift apart.
constexpr const char* ConfirmationKey = "ui_text_acc_remove_input_text";

} // namespace

void UIAccRemoveAlertPopup::Open()
{
    UIManager::Open<UIAccRemoveAlertPopup>();
}

Node UIAccRemoveAlertPopup::Layout()
{
    return Dialog(Loc("ui_text_acc_remove_title"), {.width = 600},
        Image("UI/warning").Size(88).Self(Align::Center),
        Label(Loc("ui_text_acc_remove_desc"), theme::Body.Centered()),
        Label(Loc(ConfirmationKey), theme::Heading.Centered().Colored(theme::color::Short)),
        TextInput(inputField, Loc("ui_text_acc_remove_placeholder")),
        Row({.gap = theme::Gap},
            Button(theme::Blue, Loc("ui_text_cancel"), UI_CLICK(OnClick_Cancel)).Grow(),
            Button(confirmButton, theme::Red, Loc("ui_text_acc_remove_confirm"),
                UI_CLICK(OnClick_Accept))
                .Grow()));
}

void UIAccRemoveAlertPopup::Initialize()
{
    inputField->onChange.Subscribe(this, &UIAccRemoveAlertPopup::OnEndEdit_Refresh);
    inputField->onEndEdit.Subscribe(this, &UIAccRemoveAlertPopup::OnEndEdit_Refresh);
    // Sets the button's first state, since neither event has fired yet.
    OnEndEdit_Refresh();
}

bool UIAccRemoveAlertPopup::IsConfirmed() const
{
    // The whole text has to match; a missing letter or an extra space leaves it unconfirmed.
    return inputField->GetText() == Utility::ToText(ConfirmationKey);
}

void UIAccRemoveAlertPopup::OnEndEdit_Refresh()
{
    // The end-edit event may arrive when the popup is no longer active, and the button is then
    // left alone.
    if (IsActive())
        confirmButton->SetState(IsConfirmed());
}

void UIAccRemoveAlertPopup::OnClick_Accept()
{
    PlayClickSound();
    if (IsConfirmed())
        BackendManager::Instance().Login().Withdraw();
}
