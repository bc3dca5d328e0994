/*
 * Opens boxes for the player and answers what is held and how many a batch may take. OpenBoxes
 * checks the wallet, and Draw then picks one of four draw functions by the type read from the box
 * id. Each of them checks its tables before drawing and returns nullopt if they cannot serve the
 * box. Only after a successful draw does OpenBoxes take the boxes, grant the items and track the
 * quests.
 */
#include "player/rules/BoxOpening.h"

#include "data/Tables.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/BoxDraws.h"
#include "player/rules/Items.h"
#include "player/rules/QuestUtility.h"

namespace Inventory::Utility {
namespace {

using Items = std::vector<S::ItemStruct>;

constexpr int MostCardsPerBatch = 30;
constexpr int MostGoodsPerBatch = 50;

bool Contains(std::string_view id, std::string_view word)
{
    return id.find(word) != std::string_view::npos;
}

/// The goods of a batch, summed by the id under which the box lists them.
class Goods {
public:
    /// A package becomes the gold or hero experience of `minutesEach` of offline income.
    void Add(const std::string& itemId, int amount, int minutesEach)
    {
        // An id without an item row, or an amount below 1, is left out without failing the batch.
        const auto* row = DataManager::GetData<ItemInformation>(itemId);
        if (!row || amount < 1)
            return;
        S::ItemStruct item = ::Utility::GetItemStruct(*row, amount);
        // A package is recognized by its id alone. One without "gold" in the id becomes hero
        // experience.
        if (Contains(itemId, "package")) {
            const bool isGold = Contains(itemId, "gold");
            item.value = isGold ? "gold" : "char_exp";
            item.amount = isGold ? ::Utility::GetGoldPackageValue(amount, minutesEach)
                                 : ::Utility::GetCharacterExpPackageValue(amount, minutesEach);
        }
        // try_emplace stores the current size, which is the index that push_back then fills. The
        // key is the listed id and not `item.value`, so two different packages that both turn into
        // gold stay separate entries.
        const auto [position, isNew] = positions.try_emplace(itemId, items.size());
        if (isNew)
            items.push_back(std::move(item));
        else
            items[position->second].amount += item.amount;
    }

    Items items;

private:
    std::map<std::string, std::size_t> positions;
};

std::optional<Items> DrawAdventure(const std::string& boxIndex, int count)
{
    if (!DataManager::GetData<RewardBoxAdvInformation>(boxIndex))
        return std::nullopt;
    Goods goods;
    for (int i = 0; i < count; ++i) {
        const AdvBoxReward reward = GetAdvBoxReward(boxIndex);
        // Packages count one minute for each unit of the drawn amount here, but an hour for each
        // unit in DrawListed.
        goods.Add(std::string(E::ToString(reward.type)), reward.amount, 1);
    }
    return goods.items;
}

std::optional<Items> DrawListed(const std::string& boxIndex, int count)
{
    const auto* box = DataManager::GetData<RewardBoxInformation>(boxIndex);
    // Amounts pair with ids by index, so there must be at least as many amounts as ids. Surplus
    // amounts are ignored.
    if (!box || box->item_ids.empty() || box->amounts.size() < box->item_ids.size())
        return std::nullopt;
    Goods goods;
    for (int i = 0; i < count; ++i) {
        // Nothing is random here: each box gives its whole list. Three boxes add every listed item
        // three times, and Goods sums them.
        for (std::size_t j = 0; j < box->item_ids.size(); ++j)
            goods.Add(box->item_ids[j], box->amounts[j], MinutesPerHour);
    }
    return goods.items;
}

std::optional<Items> DrawEquipment(const std::string& boxIndex, int count)
{
    const auto* box = DataManager::GetData<RewardBoxEquipInformation>(boxIndex);
    if (!box)
        return std::nullopt;
    const std::vector<E::Rarity> rarities = GetEqiupBoxRewardRarity(*box);
    const auto isEmpty = [box](E::Rarity of) { return GetEquipBoxCandidates(*box, of).empty(); };
    // One rarity without candidates refuses the whole batch before anything is drawn, because a
    // later draw could land on it.
    if (rarities.empty() || std::ranges::any_of(rarities, isEmpty))
        return std::nullopt;

    Items items;
    for (int i = 0; i < count; ++i) {
        if (const EquipListInformation* piece = GetEqiupBoxReward(*box))
            items.push_back({E::ItemType::equipement, piece->index, 1, piece->rarity});
    }
    return items;
}

std::optional<Items> DrawHeroes(const std::string& boxIndex, int count)
{
    const auto* box = DataManager::GetData<RewardBoxCharInformation>(boxIndex);
    const auto isUnknown = [](const std::string& id) {
        return !DataManager::GetData<CharacterListInformation>(id);
    };
    // Pick may choose any listed hero, so a single unknown id is enough to refuse the box.
    if (!box || box->include_char.empty() || std::ranges::any_of(box->include_char, isUnknown))
        return std::nullopt;

    // The rarity comes from the box id and not from the hero's row. An id without "epic" counts as
    // legend.
    const E::Rarity rarity = Contains(boxIndex, "epic") ? E::Rarity::epic : E::Rarity::legend;
    Items items;
    for (int i = 0; i < count; ++i)
        items.push_back(
            {E::ItemType::character, Random::Game().Pick(box->include_char), 1, rarity});
    return items;
}

std::optional<Items> Draw(const std::string& boxIndex, int count)
{
    switch (GetBoxType(boxIndex)) {
    case E::BoxType::adv:
        return DrawAdventure(boxIndex, count);
    case E::BoxType::acc_lv:
        return DrawListed(boxIndex, count);
    case E::BoxType::equip:
        return DrawEquipment(boxIndex, count);
    case E::BoxType::character:
        return DrawHeroes(boxIndex, count);
    }
    return std::nullopt;
}

} // namespace

// The order of the tests decides for an id that holds several of these words: "equip" wins over
// "quest". An id with none of them counts as adv, and DrawAdventure refuses it if it has no row.
E::BoxType GetBoxType(std::string_view boxIndex)
{
    if (Contains(boxIndex, "equip"))
        return E::BoxType::equip;
    if (Contains(boxIndex, "acc_lv") || Contains(boxIndex, "quest"))
        return E::BoxType::acc_lv;
    return Contains(boxIndex, "box_char") ? E::BoxType::character : E::BoxType::adv;
}

int GetBoxCount(const std::string& boxIndex)
{
    return PlayerUtil::GetPlayerWallet().boxDict.ValueOr(boxIndex);
}

int GetMaxOpenCount(const std::string& boxIndex)
{
    const bool givesCards = Contains(boxIndex, "equip") || Contains(boxIndex, "box_char");
    // With 75 held, equipment and hero boxes give 30 and the others 50; with none held the answer
    // is 0.
    return std::clamp(GetBoxCount(boxIndex), 0, givesCards ? MostCardsPerBatch : MostGoodsPerBatch);
}

std::vector<std::string> GetOwnedBoxes()
{
    std::vector<std::string> boxes;
    for (const auto& [id, count] : PlayerUtil::GetPlayerWallet().boxDict) {
        // Opening the last box leaves an entry with count 0 in the dictionary, so the count has to
        // be tested. The row test also lets the sort below use Require.
        if (count > 0 && DataManager::GetData<ItemInformation>(id))
            boxes.push_back(id);
    }
    std::ranges::stable_sort(boxes, {},
        [](const std::string& id) { return DataManager::Require<ItemInformation>(id).sort_order; });
    return boxes;
}

std::optional<Items> OpenBoxes(const std::string& boxIndex, int count)
{
    if (count < 1 || count > GetBoxCount(boxIndex))
        return std::nullopt;
    // The draw comes before the payment, so a box that the tables cannot fill costs nothing.
    std::optional<Items> items = Draw(boxIndex, count);
    if (!items)
        return std::nullopt;

    // The check at the top keeps this from going below zero.
    PlayerUtil::GetPlayerWallet().boxDict[boxIndex] -= count;
    ::Utility::GetDrops(*items);
    if (GetBoxType(boxIndex) == E::BoxType::adv) {
        // Each box is reported as a step of its own: opening three makes three calls to each
        // tracker.
        for (int i = 0; i < count; ++i) {
            Quest::Utility::Tracking(E::QuestClearType::reward_box_adv_open, 1);
            Quest::Utility::GuideTracking(E::QuestClearType::open_box, 1);
        }
    }
    return items;
}

} // namespace Inventory::Utility
