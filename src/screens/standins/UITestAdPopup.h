#pragma once

#include "screens/standins/UIPromptPopup.h"

/// Stands where a real advertisement would: a few seconds that can be sat out or abandoned.
/// Replies with whether it was watched to the end.
class UITestAdPopup : public UIPromptPopup<bool> {
public:
    static constexpr int Seconds = 3;

    using UIPromptPopup::UIPromptPopup;

    void Initialize() override;
    /// Once it has run, leaving it in any way counts as having watched it.
    void Close() override { Answer(watched); }

protected:
    ui::Node Layout() override;

private:
    void ShowElapsed(float seconds);

    UI_FIELD(ui::Bar, progressBar);
    UI_FIELD(ui::Button, abandonButton, finishButton);
    bool watched = false;
};
