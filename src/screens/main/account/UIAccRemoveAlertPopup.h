#pragma once

#include "core/ui/BasePopup.h"

/// Deletes the account, once the player has typed the words it asks for.
class UIAccRemoveAlertPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    bool IsConfirmed() const;
    void OnEndEdit_Refresh();
    void OnClick_Accept();
    void OnClick_Cancel() { OnClick_Close(); }

    UI_FIELD(ui::TextInput, inputField);
    UI_FIELD(ui::Button, confirmButton);
};
