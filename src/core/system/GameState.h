#pragma once

#include <memory>

class Component;

/// Whether the battle runs, and how fast. The battle sets these; waits, pools and sound read them.
namespace GameState {

/// What the questions below read. The world keeps one; they are asked many times a frame, so the
/// world's one is reached without a call once it exists.
struct Flags {
    float speed = 1;
    bool playing = false;
    std::weak_ptr<const void> hold;
};

namespace detail {
/// The current world's flags, or null before anything has asked for them.
inline Flags* current = nullptr;
/// The current world's flags, made when they are first asked for.
Flags& Made();
inline Flags& Current()
{
    return current ? *current : Made();
}
} // namespace detail

/// The factor on battle movement, battle timers and game-time waits.
inline float GameSpeed()
{
    return detail::Current().speed;
}
void SetGameSpeed(float speed);

/// True while the stage flow has play switched on and nobody holds a pause.
inline bool IsGamePlay()
{
    const Flags& flags = detail::Current();
    return flags.playing && flags.hold.expired();
}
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
