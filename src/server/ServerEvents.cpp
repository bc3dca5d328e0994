/*
 * Keeps one set of signals in the world's shared storage.
 */
#include "server/ServerEvents.h"

#include "engine/scene/World.h"

ServerEvents& ServerEvents::Instance()
{
    return World::Shared<ServerEvents>();
}
