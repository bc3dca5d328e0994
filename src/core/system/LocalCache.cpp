/*
 * Hands out the one LocalCache that the current world keeps, so each caller reads and writes the
 * same values, and they last across scenes but no longer than that world.
 */
#include "core/system/LocalCache.h"

#include "engine/scene/World.h"

LocalCache& LocalCache::Instance()
{
    return World::Shared<LocalCache>();
}
