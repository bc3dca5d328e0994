#pragma once

#include "core/types/E.h"
#include "engine/scene/Routine.h"

#include <string>

/// A timed effect on a combat object. It does nothing by itself: the stat refreshes, the damage
/// paths and the enemies' steps read it. Values are percentages, except `Barrior`'s, a fraction.
struct BaseBuff {
    E::BuffType buff_type{};
    std::string key;
    float buffValue = 0;
    RoutineHandle timer;
};

/// What is shown on the receiver while a kind of buff lasts.
struct BuffLook {
    enum class Place { Feet, Center, Top };

    const char* effect = nullptr; ///< A template; null for the kinds that show nothing.
    Place place = Place::Feet;
    bool isAttached = false; ///< It moves with the receiver, and is larger on a boss.
};

namespace Buffs {

/// Whether the kind's values sum to no less than 0 and no more than 100.
bool IsClamped(E::BuffType type);
BuffLook LookOf(E::BuffType type);

} // namespace Buffs
