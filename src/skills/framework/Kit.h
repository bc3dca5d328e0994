#pragma once

// What the source file of every kit needs.

#include "battle/heroes/BaseCharacter.h"
#include "core/system/Fixed.h"
#include "skills/effects/Effects.h"
#include "skills/framework/Ticks.h"
#include "skills/targeting/Targeting.h"
