#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/base/Signal.h"

class Fortress;

/// The state that all of a battle scene shares. It lives and dies with its scene.
class InGameManager final : public GenericSingleton<InGameManager> {
public:
    /// Whether the battle runs. It is off during stage changes, and while something holds it.
    static bool IsGamePlay();
    static void SetGamePlay(bool value);
    /// The factor on battle movement and timers.
    static float GameSpeed();
    static void SetGameSpeed(float value);
    /// This frame's length in game seconds.
    static float GameDeltaTime();

    /// For the screens that show a balance. It is told after every grant and every save.
    static Signal<>& OnCurrencyRefreshAction();
    static void CurrencyRefresh();

    void Initialize();
    void DungeonStart();
    Fortress& GetFortress() const;
    /// Refreshes the party after a growth action, and announces any change of its combat power.
    void OpenCombatPowerUp();

    /// While it is off, the HUD's buttons fire skills by hand as well.
    bool IsAutoSkill = true;
    bool IsDungeon = false;
};
