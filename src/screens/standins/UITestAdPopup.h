#pragma once

#include "core/system/GameState.h"
#include "screens/standins/UIPromptPopup.h"

/// Stands where a real advertisement would: a few seconds that can be sat out or abandoned.
/// Replies with whether it was watched to the end. Like a phone, which sends the game to the
/// background while a full-screen advertisement plays, it pauses the game until it goes: the pause
/// hook runs, and the battle stands still behind it.
class UITestAdPopup : public UIPromptPopup<bool> {
public:
    static constexpr int Seconds = 3;

    using UIPromptPopup::UIPromptPopup;

    void Initialize() override;
    /// Once it has run, leaving it in any way counts as having watched it.
    void Close() override;
    void OnDestroy() override;

protected:
    ui::Node Layout() override;

private:
    void ShowElapsed(float seconds);
    /// The game comes back to the front.
    void Resume();

    UI_FIELD(ui::Bar, progressBar);
    UI_FIELD(ui::Button, abandonButton, finishButton);
    bool watched = false;
    GameState::PauseHold pause;
};
