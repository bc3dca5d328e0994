#pragma once

#include "core/types/S.h"
#include "engine/graphics/Sprite.h"

#include <vector>

struct ItemInformation;

/// Making items and granting them. Every reward of the game reaches the records through `GetDrop`.
namespace Utility {

/// Whether `GetDrop` knows the item: for those that come from outside the tables.
bool CanGetDrop(const S::ItemStruct& drop);
/// Adds the item to the records. One with an unknown key changes nothing.
void GetDrop(const S::ItemStruct& drop);
void GetDrops(const std::vector<S::ItemStruct>& drops);

/// An item of normal rarity.
S::ItemStruct GetItemStruct(E::ItemType type, std::string value, BigInt amount);
/// An item with the type and rarity of its Item_info row.
S::ItemStruct GetItemStruct(const ItemInformation& item, BigInt amount);
S::ItemStruct GetItemStruct(std::string_view itemId, BigInt amount);

/// The items of a row's two parallel lists.
std::vector<S::ItemStruct> GetItemStructs(
    const std::vector<std::string>& itemIds, const std::vector<int>& amounts);
/// Appends the item, or adds its amount to that of the entry with the same key.
void MergeItem(std::vector<S::ItemStruct>& items, S::ItemStruct item);

/// The hero id in a hero's item id: "12" for "character_12".
std::string GetHeroId(std::string itemId);
/// The item's picture, from the atlas that its type uses.
Sprite GetItemIcon(const S::ItemStruct& item);

/// What `amount` packages of gold or hero experience are worth at the player's highest stage. One
/// package is `minutesEach` of offline income.
BigInt GetGoldPackageValue(const BigInt& amount, int minutesEach = 1);
BigInt GetCharacterExpPackageValue(const BigInt& amount, int minutesEach = 1);

} // namespace Utility
