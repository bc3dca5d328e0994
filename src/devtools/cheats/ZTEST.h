#pragma once

#include "core/ui/BaseUI.h"

/// The cheat panel. It changes the signed-in player's records with none of the game's checks, and
/// leaves the saving to the game.
class ZTEST final : public BaseUI {
protected:
    ui::Node Layout() override;

private:
    void OnClick_FullWallet();
    /// Claims the banner's quest now, and again and again until `StopGuidePress`.
    void GuideClear();
    void StopGuidePress() { isPress = false; }
    Routine CoGuideClear();
    void ShowAttackRange();
    void AllCharacterGet();

    bool isPress = false;
    bool enableAttackRange = false;

    UI_FIELD(ui::Button, guideButton, rangeButton, heroesButton);
};
