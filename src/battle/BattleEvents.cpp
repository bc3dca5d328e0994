/*
 * Hands out the one BattleEvents that World shares, so that senders and listeners meet on the same
 * signals.
 */
#include "battle/BattleEvents.h"

#include "engine/scene/World.h"

BattleEvents& BattleEvents::Instance()
{
    return World::Shared<BattleEvents>();
}
