#pragma once

#include <memory>

class Component;

/// Whether the battle runs, and how fast. The battle sets these; waits, pools and sound read them.
namespace GameState {

/// The factor on battle movement, battle timers and game-time waits.
float GameSpeed();
void SetGameSpeed(float speed);

/// True while the stage flow has play switched on and nobody holds a pause.
bool IsGamePlay();
void SetGamePlay(bool playing);

/// Keeps the battle paused until it and all its copies are gone, whatever the stage flow sets.
using PauseHold = std::shared_ptr<const void>;
[[nodiscard]] PauseHold HoldPause();

/// A battle exists for as long as its manager does. Only then do pausing and quitting save.
void SetBattleManager(Component& manager);
bool HasBattle();

/// Back to speed 1 and not playing, as every scene begins.
void Reset();

} // namespace GameState
