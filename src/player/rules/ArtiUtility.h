#pragma once

#include "core/types/S.h"

#include <optional>
#include <string>
#include <vector>

struct ArtiListInformation;
struct GachaArtiInformation;

/// One artifact of the table, as far as the player has brought it.
struct ArtiSummonItemData {
    std::string index;
    int level = 0;  ///< 0 while it is not owned.
    int amount = 0; ///< Copies held.
    int need = 0;   ///< Copies that the next attempt costs.
    int chance = 0; ///< Of the next attempt, in parts of 10000.
    float bonus = 0;
    bool isLock = true;
    bool canLevelUp = false;
    bool isMax = false;
    bool canSplit = false;
};

/// What levelling one artifact as far as its copies go came to.
struct ArtiLevelUpItemData {
    std::string index;
    int preLevel = 0;
    int nextLevel = 0;
    int tryCount = 0;
    int successCount = 0;
};

/// Summoning, levelling and splitting artifacts. None of it saves.
namespace Arti::Utility {

inline constexpr int MaxPulls = 100;

/// What the summon has on offer.
struct SummonOffer {
    /// The summon level's row, or the last one once the player has passed it.
    const GachaArtiInformation& row;
    bool isFinished = false; ///< Past the last level nothing is summoned any more.
    int level = 0;           ///< The row's.
    int pulls = 0;           ///< How many the tickets pay for, up to `MaxPulls`.
    int levelSum = 0;        ///< Of the owned artifacts of the row's rarity.
    int ownedCount = 0;      ///< Likewise.
};

SummonOffer GetSummonOffer();
/// Marks the artifacts that are at their top level, raises the summon level as far as is due, and
/// recounts the red dots.
void Settle();
/// Pays and grants one pull, or all on offer, and gives the copies of each artifact drawn. Nothing
/// is drawn or paid when every artifact of the rarity is at its top level, but the guide quest
/// still counts the pulls, so that it cannot become impossible.
std::vector<S::ItemStruct> SummonArtifacts(bool isMultiple);

ArtiSummonItemData GetItemData(const std::string& id);
/// Every artifact's id: by rarity, with those waiting to be split early and the split ones last.
std::vector<std::string> GetSortedIds();

/// One attempt, which costs its copies either way. Empty when none can be made.
std::optional<bool> TryLevelUp(const std::string& id);
/// Levels every artifact for as long as its copies last.
std::vector<ArtiLevelUpItemData> LevelUpAll();

/// The tickets that a split yields, however many copies are left.
int GetSplitValue(E::Rarity rarity);
/// Turns the copies of an artifact at its top level into tickets, once.
std::optional<S::ItemStruct> Split(const std::string& id);

} // namespace Arti::Utility
