/*
 * Runs the artifacts from summoning through levelling to splitting, on the player's artifact,
 * summon and wallet records. Tickets buy random copies of the rarity that the summon level offers,
 * copies pay for level-up attempts, and the summed levels of that rarity raise the summon level in
 * turn. An artifact at its top level can be split once, which yields tickets again. Two notions of
 * the top exist side by side: IsAtTop asks the table, while the stored isMax flag stays set once
 * it has been reached. Settle brings flags, summon level and red dots up to date after a summon or
 * a mass level-up.
 */
#include "player/rules/ArtiUtility.h"

#include "data/Tables.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"
#include "player/rules/QuestUtility.h"

namespace Arti::Utility {
namespace {

/// The roll runs from 0 to this, both included, and wins on equality.
constexpr int HighestRoll = 10000;

ArtiInformation* Owned(const std::string& id)
{
    return PlayerUtil::GetPlayerArti().GetArtiInformation(id);
}

bool IsAtTop(const ArtiInformation& artifact)
{
    return ArtiLvupProbData::IsMax(artifact.level, artifact.rarity);
}

/// From the top level on it is the rarity's last band, also if the table has since been shortened.
const ArtiLvupProbInformation& Band(int level, E::Rarity rarity)
{
    // The ordinary lookup serves only levels below the top; beyond it, the search from the table's
    // end finds the rarity's last band. A rarity in use therefore needs at least one band.
    if (!ArtiLvupProbData::IsMax(level, rarity))
        return ArtiLvupProbData::GetArtiLvUpProbInformation(level, rarity);
    const auto bands = DataManager::GetDataEnumerable<ArtiLvupProbInformation>();
    return *std::find_if(bands.rbegin(), bands.rend(),
        [rarity](const ArtiLvupProbInformation& band) { return band.arti_rarity == rarity; });
}

bool HasCopies(const ArtiInformation& artifact)
{
    return artifact.artiAmount >= Band(artifact.level, artifact.rarity).lvup_need;
}

bool CanLevelUp(const ArtiInformation& artifact)
{
    return !IsAtTop(artifact) && HasCopies(artifact);
}

void MarkIfAtTop(ArtiInformation& artifact)
{
    // The flag is never cleared here, so an artifact that once reached the top keeps it even if
    // the table later grows.
    artifact.isMax = artifact.isMax || IsAtTop(artifact);
}

bool Attempt(ArtiInformation& artifact)
{
    const ArtiLvupProbInformation& band = Band(artifact.level, artifact.rarity);
    // The copies are paid before the roll, so a failed attempt costs as much as a won one.
    artifact.artiAmount -= band.lvup_need;
    // The upper bound of the range is exclusive, hence the added 1. A chance of 2500 wins on rolls
    // 0 to 2500, and one of 10000 cannot lose.
    if (band.lvup_prob < Random::Game().Range(0, HighestRoll + 1))
        return false;
    ++artifact.level;
    MarkIfAtTop(artifact);
    return true;
}

// The level sum is compared, not spent, so one large gain can make several summon levels due in a
// row. Past the last row isFinished ends that.
bool IsSummonLevelDue()
{
    const SummonOffer offer = GetSummonOffer();
    return !offer.isFinished && offer.levelSum >= offer.row.gacha_lvup_value;
}

std::vector<std::string> GetPool(E::Rarity rarity)
{
    std::vector<std::string> pool;
    for (const auto& row : DataManager::GetDataEnumerable<ArtiListInformation>()) {
        const ArtiInformation* owned = Owned(row.index);
        // Artifacts not owned yet stay in the pool; only those flagged as being at the top drop
        // out.
        if (row.rarity == rarity && !(owned && owned->isMax))
            pool.push_back(row.index);
    }
    return pool;
}

int SortKey(const std::string& id)
{
    constexpr int afterEveryRarity = 10;
    const int rarity = static_cast<int>(PlayerArtiInformation::GetRarity(id));
    const ArtiInformation* owned = Owned(id);
    if (!owned || !owned->isMax)
        return rarity;
    // For a rarity numbered 2, an artifact still in progress sorts at 2, one waiting to be split
    // at 1 and a split one at 12. The lowest rarity stays at 0. Split ones come last as long as
    // rarity numbers stay below 10.
    return owned->isSplit ? rarity + afterEveryRarity : std::max(rarity - 1, 0);
}

} // namespace

SummonOffer GetSummonOffer()
{
    const int level = PlayerUtil::GetPlayerSummon().arti_summon_level;
    // Null once the summon level has passed the table; the last row is then shown, with no pulls
    // on offer.
    const auto* own = DataManager::GetData<GachaArtiInformation>(level);
    const int shownLevel = own ? level : DataManager::GetLastIndex<GachaArtiInformation>();
    const auto& row = DataManager::Require<GachaArtiInformation>(shownLevel);
    const PlayerArtiInformation& artifacts = PlayerUtil::GetPlayerArti();

    SummonOffer offer{.row = row, .isFinished = own == nullptr, .level = shownLevel};
    // Also keeps a ticket price of 0 out of the division, leaving no pulls. With 250 tickets at 2
    // each, 125 pulls are paid for and 100 offered.
    if (own && row.need_ticket > 0) {
        const int tickets = PlayerUtil::GetPlayerWallet().gacha_arti_ticket;
        offer.pulls = std::clamp(tickets / row.need_ticket, 0, MaxPulls);
    }
    offer.levelSum = artifacts.GetAllLevelOfRarity(row.arti_rarity);
    for (const auto& [id, artifact] : artifacts.artiDict)
        offer.ownedCount += artifact.rarity == row.arti_rarity;
    return offer;
}

void Settle()
{
    for (auto& [id, artifact] : PlayerUtil::GetPlayerArti().artiDict)
        MarkIfAtTop(artifact);
    // The offer is worked out anew for each step, as the next row may ask for another rarity and
    // another sum.
    while (IsSummonLevelDue())
        ++PlayerUtil::GetPlayerSummon().arti_summon_level;
    RedNotiManager::Instance().CheckLevelUpArti();
    RedNotiManager::Instance().CheckArtiSummon();
}

std::vector<S::ItemStruct> SummonArtifacts(bool isMultiple)
{
    const SummonOffer offer = GetSummonOffer();
    if (offer.pulls < 1)
        return {};
    const int pulls = isMultiple ? offer.pulls : 1;
    Quest::Utility::GuideTracking(E::QuestClearType::gacha_arti, pulls);
    // Drawn up once for all pulls: copies alone raise no level, so no artifact can leave the pool
    // midway.
    const std::vector<std::string> pool = GetPool(offer.row.arti_rarity);
    if (pool.empty())
        return {};

    std::vector<S::ItemStruct> drawn;
    for (int pull = 0; pull < pulls; ++pull) {
        const std::string& id = Random::Game().Pick(pool);
        ::Utility::MergeItem(drawn, {E::ItemType::artifact, id, 1, offer.row.arti_rarity});
        Quest::Utility::Tracking(E::QuestClearType::gacha_arti, 1);
    }
    // Cannot go below zero, since the pulls were limited to what the tickets pay for: 10 pulls at
    // 3 each take 30.
    PlayerUtil::GetPlayerWallet().gacha_arti_ticket -= pulls * offer.row.need_ticket;
    ::Utility::GetDrops(drawn);
    Settle();
    return drawn;
}

ArtiSummonItemData GetItemData(const std::string& id)
{
    const auto& row = DataManager::Require<ArtiListInformation>(id);
    ArtiSummonItemData data{.index = id};
    if (const ArtiInformation* owned = Owned(id)) {
        data.level = owned->level;
        data.amount = owned->artiAmount;
        data.isLock = false;
        data.canLevelUp = CanLevelUp(*owned);
        data.isMax = IsAtTop(*owned);
        data.canSplit = data.isMax && !owned->isSplit;
    }
    // An artifact that is not owned is looked up at level 0, so need and chance are those of its
    // first attempt.
    const ArtiLvupProbInformation& band = Band(data.level, row.rarity);
    data.need = band.lvup_need;
    data.chance = band.lvup_prob;
    data.bonus = row.stat_value + row.stat_delta * static_cast<float>(data.level);
    return data;
}

std::vector<std::string> GetSortedIds()
{
    std::vector<std::string> ids;
    for (const auto& row : DataManager::GetDataEnumerable<ArtiListInformation>())
        ids.push_back(row.index);
    // The sort is stable, so artifacts with equal keys stay in table order.
    std::ranges::stable_sort(ids, {}, SortKey);
    return ids;
}

// Test the result for presence first: a lost attempt holds false, while an empty result means that
// nothing was spent.
std::optional<bool> TryLevelUp(const std::string& id)
{
    ArtiInformation* artifact = Owned(id);
    if (!artifact || !CanLevelUp(*artifact))
        return std::nullopt;
    const bool succeeded = Attempt(*artifact);
    RedNotiManager::Instance().CheckLevelUpArti();
    return succeeded;
}

std::vector<ArtiLevelUpItemData> LevelUpAll()
{
    std::vector<ArtiLevelUpItemData> results;
    for (auto& [id, artifact] : PlayerUtil::GetPlayerArti().artiDict) {
        if (artifact.isMax || !HasCopies(artifact))
            continue;
        ArtiLevelUpItemData result{.index = id, .preLevel = artifact.level};
        // The price and the top are checked again before each attempt, because a win moves to
        // another band. With 25 copies and a price of 10 at both levels, a loss and then a win
        // give 2 tries, 1 success and 5 copies left.
        for (; CanLevelUp(artifact); ++result.tryCount)
            result.successCount += Attempt(artifact);
        result.nextLevel = artifact.level;
        results.push_back(result);
    }
    Settle();
    return results;
}

int GetSplitValue(E::Rarity rarity)
{
    // The rarity becomes part of the setting's key, so each has a value of its own.
    return ::Utility::GetGlobalSettingInt(Format("arti_{0}_decom_value", rarity));
}

std::optional<S::ItemStruct> Split(const std::string& id)
{
    if (!GetItemData(id).canSplit)
        return std::nullopt;
    // The dereference relies on the check above: canSplit stays false for an artifact that is not
    // owned.
    ArtiInformation& artifact = *Owned(id);
    artifact.artiAmount = 0;
    // Set here as well because canSplit goes by the table, and the flag may not have been brought
    // up to date yet. The level stays, so the artifact still counts towards the summon level.
    artifact.isMax = true;
    artifact.isSplit = true;
    const S::ItemStruct tickets =
        ::Utility::GetItemStruct("gacha_arti_ticket", GetSplitValue(artifact.rarity));
    ::Utility::GetDrop(tickets);
    return tickets;
}

} // namespace Arti::Utility
