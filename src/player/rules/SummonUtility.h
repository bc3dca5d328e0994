#pragma once

#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SummonTables.h"
#include "engine/graphics/Sprite.h"

#include <map>

/// What summons draw from and cost.
namespace Summon::Utility {

/// Rows in table order under each of the four rarities.
template <class Row>
using Pool = std::map<E::Rarity, std::vector<const Row*>>;

Pool<CharacterListInformation> GetCharacterDictByRarity();
Pool<EquipListInformation> GetEquipDictByRarity();
/// The banners that are running, or else the last one alone.
std::vector<const PickupGachaListInformation*> GetCurrentPickups();

bool CheckUseCharacterTicket(int summonCount);
/// The price in tickets when they suffice, else wholly in diamonds.
int GetNeedCharacterTicket(int summonCount);
int GetNeedDia(int summonCount);
bool CheckUseDia(int summonCount);
int GetNeedEquipTicket(int summonCount, bool isNormal);
bool CheckCanEquipSummon(int summonCount, bool isNormal);

Sprite GetJobIcon(E::Job job);

} // namespace Summon::Utility
