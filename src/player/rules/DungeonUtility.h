#pragma once

#include "data/tables/ItemTables.h"
#include "data/tables/StageTables.h"

/// The three dungeons: their keys, levels, advertisement entries and names.
namespace Dungeon::Utility {

int GetPlayerKey(E::DungeonType type);
const ItemInformation* GetKeyInformation(E::DungeonType type);
void AddPlayerKey(E::DungeonType type, int value);
/// Spends keys and counts them for the figures. Asking for more than are held gives false and
/// changes nothing.
bool UsePlayerKey(E::DungeonType type, int value);

/// The next level to play.
int GetPlayerDungeonStage(E::DungeonType type);
/// Changes nothing when the dungeon has no such level.
void AddPlayerDungeonStage(E::DungeonType type, int additiveValue);
/// Null when the dungeon has no such level.
const DungeonInformation* GetDungeonInformation(E::DungeonType type, int stageLevel);

int GetPlayerRemainAdsAmount(E::DungeonType type);
void SetPlayerRemainAdsAmount(E::DungeonType type, int value);

std::string GetDungeonName(E::DungeonType type);
std::string GetDungeonDesc(E::DungeonType type);
std::string GetDungeonBgName(E::DungeonType type);

} // namespace Dungeon::Utility
