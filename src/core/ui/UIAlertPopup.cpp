/*
 * Shows a message with up to two buttons and makes sure it is answered once. Callers chain setters
 * on what `Open` returns. Both buttons and the escape key end in `Answer`, which runs the chosen
 * action and then closes the popup.
 */
#include "core/ui/UIAlertPopup.h"

#include "core/ui/Kit.h"
#include "engine/base/Log.h"

using namespace ui::nodes;

UIAlertPopup& UIAlertPopup::Open()
{
    // An alert whose action is running is about to close, so that action gets a new one.
    for (const Ref<BasePopup>& popup : UIManager::Instance().GetPopupContainer().GetAllPopup()) {
        // Null for every other kind of popup, which the next test skips.
        auto* alert = dynamic_cast<UIAlertPopup*>(popup.Get());
        if (alert && !alert->answered && !alert->IsClosing())
            return alert->SetConfirmAction({}).SetCancelAction({});
    }
    return UIManager::Instance().CreatePopup<UIAlertPopup>();
}

Node UIAlertPopup::Layout()
{
    return DialogFrame(Label(titleText, theme::Title), {.width = 600, .closable = false},
        {Scroll({.style = theme::Well, .pad = 28, .justify = Justify::Center},
             Label(mainText, theme::Body.Sized(26).Centered()))
                .MinSize(0, 180),
            Row({.pad = {0, 8, 0, 0}, .gap = 16, .justify = Justify::Center},
                Button(cancelButton, theme::Gray, Label(cancelText, theme::Heading),
                    UI_CLICK(OnClick_Cancel))
                    .Width(256),
                Button(confirmButton, theme::Yellow, Label(confirmText, theme::Heading),
                    UI_CLICK(OnClick_Confirm))
                    .Width(256))});
}

UIAlertPopup& UIAlertPopup::SetText(
    ui::Text title, ui::Text main, ui::Text confirm, ui::Text cancel)
{
    titleText->SetText(std::move(title));
    mainText->SetText(std::move(main));
    confirmText->SetText(std::move(confirm));
    cancelText->SetText(std::move(cancel));
    return *this;
}

UIAlertPopup& UIAlertPopup::SetConfirmAction(std::function<void()> action)
{
    confirmAction = std::move(action);
    return *this;
}

UIAlertPopup& UIAlertPopup::SetCancelAction(std::function<void()> action)
{
    cancelAction = std::move(action);
    return *this;
}

UIAlertPopup& UIAlertPopup::DeactiveCancleButton()
{
    cancelButton->SetActive(false);
    return *this;
}

UIAlertPopup& UIAlertPopup::DeactiveConfirmButton()
{
    confirmButton->SetActive(false);
    return *this;
}

// Follows the buttons that are shown: cancel comes first, confirm stands in when cancel is hidden,
// and with both hidden the key does nothing.
void UIAlertPopup::OnEscape()
{
    if (cancelButton->IsActiveSelf())
        OnClick_Cancel();
    else if (confirmButton->IsActiveSelf())
        OnClick_Confirm();
}

// Takes the action by value, so the running function is a copy and stays alive even if the popup's
// own member is replaced or destroyed meanwhile.
void UIAlertPopup::Answer(std::function<void()> action)
{
    // `exchange` marks the alert as answered before the action runs. A second press finds true and
    // returns, and an `Open` inside the action passes this alert over.
    if (IsClosing() || std::exchange(answered, true))
        return;
    PlayClickSound();
    if (action)
        Log::Guard("an alert's action", action);
    // The action may itself have destroyed the popup.
    if (!IsDestroyed())
        Close();
}
