#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"

/// The message box: a title, a message and one or two buttons, each of which runs its action and
/// closes the box.
class UIAlertPopup : public BasePopup {
public:
    /// The alert that is open, with its earlier caller's actions forgotten; or else a new one.
    static UIAlertPopup& Open();

    UIAlertPopup& SetText(ui::Text title, ui::Text main, ui::Text confirm, ui::Text cancel = {});
    UIAlertPopup& SetConfirmAction(std::function<void()> action);
    UIAlertPopup& SetCancelAction(std::function<void()> action);
    UIAlertPopup& DeactiveCancleButton();
    UIAlertPopup& DeactiveConfirmButton();

    void OnClick_Confirm() { Answer(confirmAction); }
    void OnClick_Cancel() { Answer(cancelAction); }
    /// Cancels a question, and acknowledges a notice.
    void OnEscape() override;

protected:
    ui::Node Layout() override;

private:
    void Answer(std::function<void()> action);

    UI_FIELD(ui::Label, titleText, mainText, confirmText, cancelText);
    UI_FIELD(ui::Button, cancelButton, confirmButton);
    std::function<void()> cancelAction;
    std::function<void()> confirmAction;
    bool answered = false;
};
