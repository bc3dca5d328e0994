/*
 * Holds the dungeon choice for the scene. Initialize takes the type, level and sequence flag from
 * LocalCache and dresses the map, and it has to run first because the other methods answer from
 * what it stored. OnDungeonStart then begins the run through the DungeonController, which is added
 * to this object when it is first asked for.
 */
#include "battle/dungeon/DungeonManager.h"

#include "battle/dungeon/DungeonController.h"
#include "battle/field/MapGenerator.h"
#include "core/sound/SoundManager.h"
#include "core/system/LocalCache.h"
#include "data/DataError.h"
#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "player/rules/DungeonUtility.h"

void DungeonManager::Initialize(MapGenerator& mapGenerator)
{
    LocalCache& cache = LocalCache::Instance();
    // Type and level must have been chosen before the scene opens. Only the sequence flag has a
    // fallback, and it is written back so that the cache holds a definite value.
    dungeonType = cache.enterDungeonType.value();
    dungeonLevel = cache.enterDungeonStage.value();
    isSequence = cache.dungeonSequence.value_or(false);
    cache.dungeonSequence = isSequence;
    mapGenerator.GenerateMap(Dungeon::Utility::GetDungeonBgName(dungeonType));
    // Each kind of dungeon has its own furniture, always in the same places.
    for (const auto& set : mapGenerator.GetObject().Find("DungeonObstacles")->Children())
        set->SetActive(set->name == E::ToString(dungeonType));
}

void DungeonManager::OnDungeonStart()
{
    GetDungeonController().Initialize();
    SoundManager::Instance().PlayBGM("BGM_Dungeon");
}

const DungeonInformation& DungeonManager::GetCurrentDungeonData() const
{
    // A level that the table lacks ends in an exception naming the level and type, so callers can
    // use the returned row without a check.
    if (const auto* row = Dungeon::Utility::GetDungeonInformation(dungeonType, dungeonLevel))
        return *row;
    throw DataError(E::Chart::Dungeon,
        fmt::format("no level {} of {}", dungeonLevel, E::ToString(dungeonType)));
}

DungeonController& DungeonManager::GetDungeonController() const
{
    return GetObject().GetOrAddComponent<DungeonController>();
}

std::string DungeonManager::GetTitle() const
{
    return Format("{0} <color=orange>{1}</color>", Dungeon::Utility::GetDungeonName(dungeonType),
        dungeonLevel);
}
