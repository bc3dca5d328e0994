/*
 * Supplies the shared event hub, and a server time that falls back to the device's clock while
 * `serverTime` is unset.
 */
#include "player/PlayerEvents.h"

#include "engine/scene/World.h"

PlayerEvents& PlayerEvents::Instance()
{
    return World::Shared<PlayerEvents>();
}

DateTime Utility::ServerNow()
{
    if (const auto& serverTime = PlayerEvents::Instance().serverTime)
        return serverTime();
    return DateTime::FromUnixMilliseconds(0).AddSeconds(Clock::Current().WallTime());
}
