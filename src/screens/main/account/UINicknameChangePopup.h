#pragma once

#include "core/ui/BasePopup.h"

class UINeedCurrency;

/// Renames the player: free while they still bear a guest's name, and for diamonds after that.
class UINicknameChangePopup : public BasePopup {
public:
    static void Open();

    void Initialize() override { Refresh(); }

protected:
    ui::Node Layout() override;

private:
    std::string Candidate() const;
    void Refresh();
    /// An empty key clears the error.
    void SetError(std::string_view key);
    void OnEndEdit_CheckNickname();
    void OnClick_Accept();

    bool isError = true;

    UI_FIELD(ui::TextInput, inputField);
    UI_FIELD(ui::Label, errorDescText);
    UI_FIELD(ui::Button, acceptButton, diaAcceptButton);
    UI_FIELD(UINeedCurrency, needCurrency);
};
