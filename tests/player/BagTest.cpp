/*
 * Checks how boxes are listed and opened, how equipment is sorted and how pieces are exchanged for
 * heroes. The tests fill the wallet or the equipment list directly, call one of the bag rules and
 * compare both its result and what is left. Refusals matter as much as successes here: a request
 * that cannot be met in full has to leave the holdings unchanged.
 */
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/BagOrder.h"
#include "player/rules/BoxDraws.h"
#include "player/rules/BoxOpening.h"
#include "player/rules/PieceExchange.h"
#include "support/FreshPlayer.h"

using namespace Inventory::Utility;
using Ids = std::vector<std::string>;

namespace {

class Bag : public FreshPlayer {};

TEST_F(Bag, TheIdDecidesTheKindOfBoxAndTheSizeOfABatch)
{
    // The ending of an id outweighs its beginning: box_quest_1 is an acc_lv box, but
    // box_quest_equip is an equip box. A batch is the smaller of the number held and the limit of
    // the kind, so 75 gives 50 or 30, and 12 gives 12.
    const std::tuple<const char*, E::BoxType, int> cases[] = {{"box_item_0", E::BoxType::adv, 50},
        {"box_quest_1", E::BoxType::acc_lv, 50}, {"box_item_acc_lv", E::BoxType::acc_lv, 50},
        {"box_quest_equip", E::BoxType::equip, 30}, {"box_char_epic", E::BoxType::character, 30}};
    for (const auto& [id, type, most] : cases) {
        EXPECT_EQ(GetBoxType(id), type) << id;
        wallet.boxDict[id] = 75;
        EXPECT_EQ(GetMaxOpenCount(id), most) << id;
        wallet.boxDict[id] = 12;
        EXPECT_EQ(GetMaxOpenCount(id), 12) << id;
    }
}

TEST_F(Bag, ListsOnlyKnownBoxesThatAreHeldInTheirOrder)
{
    tables.Set(E::Chart::Item_info, "box_equip", R"({"sort_order": -1})").Load();
    // box_item_1 drops out because none is held, and box_lost because the tables do not know it.
    wallet.boxDict = {{"box_item_0", 1}, {"box_item_1", 0}, {"box_lost", 3}, {"box_equip", 2}};
    EXPECT_EQ(GetOwnedBoxes(), (Ids{"box_equip", "box_item_0"}));
}

TEST_F(Bag, EveryShippedBoxOpensAndIsPaidFor)
{
    for (const auto& item : DataManager::GetDataEnumerable<ItemInformation>()) {
        if (item.item_type != E::ItemType::box)
            continue;
        // The count is set anew for each row, since boxes opened earlier may have contained this
        // one. Asking for 8 of 7 is refused outright instead of opening the 7.
        wallet.boxDict[item.index] = 7;
        EXPECT_FALSE(OpenBoxes(item.index, 8)) << item.index;
        const auto rewards = OpenBoxes(item.index, 5);
        ASSERT_TRUE(rewards) << item.index;
        EXPECT_FALSE(rewards->empty()) << item.index;
        EXPECT_EQ(wallet.boxDict.at(item.index), 2) << item.index;
    }
}

TEST_F(Bag, PackagesExceed32BitsAndListedItemsKeepTheirType)
{
    tables.Set(E::Chart::Stage_reward, "1", R"({"gold_amount": 1000000})")
        .Set(E::Chart::Data_const, "offline_reward_efficiency", R"({"value": "100"})")
        .Set(E::Chart::Reward_box, "box_quest_1",
            R"({"item_ids": ["gold_package_hour", "box_equip"], "amounts": [2, 3]})")
        .Load();
    account.playable_stage = 1;
    account.offline_kill_by_minute = 50;
    wallet.gold = 0;
    wallet.boxDict["box_quest_1"] = 2;

    const auto rewards = OpenBoxes("box_quest_1", 2);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->size(), 2u);
    // An hour is 1,000,000 gold times 50 kills times 60 minutes, or 3e9, and two boxes with two
    // packages each make 1.2e10. A float of that size moves in steps of 1024, hence the tolerance.
    EXPECT_NEAR(wallet.gold.ToFloat(), 1.2e10f, 1e4f);
    EXPECT_EQ(wallet.boxDict.at("box_equip"), 6);
}

TEST_F(Bag, ABoxThatTheTablesCannotFillIsNotUsedUp)
{
    tables.Set(E::Chart::Reward_box_char, "box_char_epic", R"({"include_char": []})").Load();
    for (const char* id : {"box_char_epic", "box_item_99", "box_equip_99", "box_quest_99"}) {
        wallet.boxDict[id] = 3;
        // The rewards have to be found before the boxes are taken, or a failed opening would cost
        // all 3.
        EXPECT_FALSE(OpenBoxes(id, 3)) << id;
        EXPECT_EQ(wallet.boxDict.at(id), 3) << id;
    }
}

TEST_F(Bag, WornEquipmentComesFirstAndEqualPiecesKeepTheirOrder)
{
    for (const char* id : {"equip_melee_boots_rare", "equip_melee_boots_normal",
             "equip_melee_boots_legend", "equip_melee_boots_rare"})
        equipment.GetEquipement(id, 1);
    // Piece 1 is the worn one and leads every order despite its low rarity. Pieces 0 and 3 are
    // equally rare and stay in list order although 3 has the higher level; by part all are boots,
    // so only the worn one moves.
    equipment.equipementList[1].character_id = "1";
    equipment.equipementList[3].level = 9;
    EXPECT_EQ(GetSortedEquipment(SortType::Rarity), (std::vector{1, 2, 0, 3}));
    EXPECT_EQ(GetSortedEquipment(SortType::Level), (std::vector{1, 3, 0, 2}));
    EXPECT_EQ(GetSortedEquipment(SortType::Parts), (std::vector{1, 0, 2, 3}));
}

TEST_F(Bag, PiecesBuyCopiesOfOneHeroOnce)
{
    const std::string generic = "char_piece_epic_empty";
    const std::string legend = UnownedHero(E::Rarity::legend);
    const std::string named = "char_piece_legend_" + legend;
    wallet.char_piece_epic_empty = 3 * GetPiecesPerHero() + 5;
    wallet.characterPieceDict[named] = GetPiecesPerHero();
    EXPECT_EQ(GetOwnedPieces(), (Ids{named, generic}));

    const auto hero = ExchangePieces(generic, 3);
    ASSERT_TRUE(hero);
    // The three copies go to a single hero drawn from the epics. The 5 pieces left over are too
    // few for another exchange but keep the generic kind in the list, while the named kind
    // disappears once it is used up.
    EXPECT_EQ(hero->amount, 3);
    EXPECT_EQ(PlayerCharacterInformation::GetRarity(hero->value), E::Rarity::epic);
    EXPECT_TRUE(heroes.characterDict.contains(hero->value));
    EXPECT_FALSE(ExchangePieces(generic, 1));
    EXPECT_EQ(wallet.char_piece_epic_empty, 5);

    EXPECT_TRUE(ExchangePieces(named, 1));
    EXPECT_TRUE(heroes.characterDict.contains(legend));
    EXPECT_EQ(GetOwnedPieces(), Ids{generic});
}

} // namespace
