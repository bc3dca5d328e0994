/*
 * Keeps one shared store of player records, emptied at sign-in so that each type can be registered
 * again without throwing.
 */
#include "player/PlayerData.h"

#include "core/system/LocalCache.h"
#include "engine/scene/World.h"
#include "player/notices/RedNotiManager.h"

PlayerData& PlayerData::Instance()
{
    return World::Shared<PlayerData>();
}

void PlayerData::Initialize(std::string uIdValue)
{
    uId = std::move(uIdValue);
    records = {};
    LocalCache::Instance().presetCache.clear(); // The party that the earlier player was editing.
    RedNotiManager::Instance().Reset();
}

// Folds over the whole tuple, so a single empty slot makes it false.
bool PlayerData::IsLoaded() const
{
    return std::apply([](const auto&... record) { return (record.has_value() && ...); }, records);
}
