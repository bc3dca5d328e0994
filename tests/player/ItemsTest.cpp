/*
 * Checks what a granted item does to the records, then the odds of boxes and the rules of
 * summoning. GetDrop and GetDrops choose the record by item type and the field by key, so the
 * tests compare the whole stored wallet to catch a grant that lands in a second field as well. The
 * tests on odds draw many times and allow a margin.
 */
#include "player/rules/Items.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/records/RecordStorage.h"
#include "player/rules/BoxDraws.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonUtility.h"
#include "player/rules/Utility.h"
#include "support/FreshPlayer.h"

namespace {

using Items = FreshPlayer;
using Summons = FreshPlayer;
using enum E::ItemType;

Json Stored(const PlayerWalletInformation& wallet)
{
    return RecordStorage<PlayerWalletInformation>::ToJson(wallet);
}

TEST_F(Items, EachKeyRaisesItsOwnFieldAndNoOther)
{
    struct Case {
        E::ItemType type;
        std::string key;
        // Most keys are named like the field they raise, so a case states the field only where it
        // differs.
        std::string field = key;
    };
    // The accepted spelling depends on the type: dungeon_charexp_key pays only as currency and
    // dungeon_exp_key only as a key. Keys are also case-sensitive, and one that does not match
    // must leave the wallet as it was.
    std::vector<Case> cases = {{currency, "dungeon_charexp_key", "dungeon_exp_key"},
        {key, "dungeon_gold_key"}, {key, "dungeon_exp_key"}, {key, "dungeon_arti_key"},
        {key, "dungeon_charexp_key", ""}, {currency, "dungeon_exp_key", ""},
        {currency, "Gold", ""}};
    for (const char* name : {"gold", "dia", "char_exp", "char_break_exp", "dice", "equip_exp",
             "gacha_char_ticket", "gacha_equip_normal_ticket", "gacha_equip_rare_ticket",
             "gacha_arti_ticket", "char_piece_epic_empty", "char_piece_legend_empty", "figure_coin",
             "dungeon_gold_key", "dungeon_arti_key"})
        cases.push_back({currency, name});

    std::size_t refreshes = 0;
    events.currencyChanged.Subscribe([&] { ++refreshes; });
    for (const Case& grant : cases) {
        wallet = {};
        Json expected = Stored(wallet);
        // The expected wallet is changed in the field's own JSON type, because some amounts are
        // stored as strings and others as integers. The integers add to their default, which need
        // not be 0.
        if (const Json* held = expected.Find(grant.field))
            expected.Set(grant.field, held->IsString() ? Json("3") : Json(held->AsInt() + 3));
        Utility::GetDrop({grant.type, grant.key, 3});
        EXPECT_EQ(Stored(wallet), expected) << grant.key;
    }
    // The event is sent once per grant, even for the keys that changed nothing.
    EXPECT_EQ(refreshes, cases.size());
}

TEST_F(Items, OtherKindsReachTheirRecordsAndCountsDoNotWrap)
{
    // Far more than an int holds: the count must stop at its maximum, and one more chest must not
    // turn it negative.
    const BigInt huge = BigInt::Pow(10, 30);
    Utility::GetDrops({{box, "chest", huge}, {box, "chest", 1}, {piece, "shard", 2},
        {character, "character_12", 2}, {currency, "ad_remove", 0}, {currency, "acc_exp", 1},
        {artifact, DataManager::GetLastData<ArtiListInformation>().index, 1},
        {equipement, DataManager::GetLastData<EquipListInformation>().index, 2}});
    EXPECT_EQ(wallet.boxDict.at("chest"), std::numeric_limits<int>::max());
    EXPECT_EQ(wallet.characterPieceDict.at("shard"), 2);
    // The hero's id is what follows "character_" in the key.
    EXPECT_EQ(heroes.characterDict.at("12").amount, 2);
    // The key alone removes the ads; its amount of 0 does not matter.
    EXPECT_TRUE(account.ads_paid);
    EXPECT_EQ(account.account_exp, 1);
    EXPECT_EQ(artifacts.artiDict.size(), 1u);
    EXPECT_EQ(equipment.equipementList.size(), 2u);
}

TEST_F(Items, PackagesPayOfflineIncomeEvenBeyond32Bits)
{
    tables.Set(E::Chart::Stage_reward, "1", R"({"gold_amount": 10, "char_exp": 2000000000})")
        .Setting("offline_reward_efficiency", "80")
        .Load();
    Utility::GetDrops({{currency, "gold_package_hour", 1}, {currency, "gold_package", 2},
        {currency, "char_exp_package_hour", 1}});
    // At 80 percent, 10 gold count as 8. The hour package pays 3000 times that, and the two small
    // ones 50 times each. The same 3000 on 1.6 billion experience gives 4.8e12, which needs more
    // than 32 bits.
    EXPECT_EQ(wallet.gold, 24000 + 800);
    EXPECT_NEAR(wallet.char_exp.ToDouble(), 4.8e12, 1e6);
}

// Runs over the shipped items, so a new row without its icon asset fails here.
TEST_F(Items, EveryShippedItemHasItsIcon)
{
    for (const auto& row : DataManager::GetDataEnumerable<ItemInformation>())
        EXPECT_TRUE(Utility::GetItemIcon(Utility::GetItemStruct(row, 1)).Exists()) << row.index;
}

TEST_F(Items, BoxesYieldInTheProportionsOfTheirWeights)
{
    using namespace Inventory::Utility;
    using Kind = E::AdvBoxRewardType;
    // Weights are out of 10000. These add up to 9000, so the remaining 1000 must yield nothing.
    // Only dice have an amount, and the other kinds must report 0 rather than borrow it.
    tables
        .Replace(E::Chart::Reward_box_adv, R"([{"index": "box", "gold_prob": 4000,
            "gacha_ticket_prob": 3000, "dice_prob": 2000, "dice_amount": 9}])")
        .Load();
    RewardBoxEquipInformation crate;
    crate.job = E::Job::ranged;
    crate.rare_prob = 7500;
    crate.legend_prob = 2500;

    std::map<Kind, int> kinds;
    std::map<E::Rarity, int> rarities;
    for (int draw = 0; draw < 10000; ++draw) {
        const AdvBoxReward reward = GetAdvBoxReward("box");
        ASSERT_EQ(reward.amount, reward.type == Kind::dice ? 9 : 0);
        ++kinds[reward.type];
        const EquipListInformation* found = GetEqiupBoxReward(crate);
        // Ends the test if no piece was found, since the next line reads its rarity.
        ASSERT_TRUE(found && found->job == E::Job::ranged);
        ++rarities[found->rarity];
    }
    // In 10000 draws the weight is also the expected count, and 200 is at least four standard
    // deviations, so a chance failure is rare.
    for (const Kind kind : {Kind::gold_package, Kind::gacha_char_ticket, Kind::dice})
        EXPECT_NEAR(kinds[kind], GetAdvBoxRewardProbability("box", kind), 200);
    EXPECT_NEAR(kinds[Kind::none], 1000, 200);
    EXPECT_NEAR(rarities[E::Rarity::legend], 2500, 200);
    // Rarities without a weight must never come up, so only rare and legend are in the map.
    EXPECT_EQ(rarities.size(), 2u);
}

// The bands are stacked from the rarest: 100 for legend, the next 1000 for epic up to 1100, the
// next 3000 for rare up to 4100, and the rest normal. Both edges of each band are tried.
TEST_F(Summons, RarityBandsRunFromLegendUp)
{
    using enum E::Rarity;
    for (const auto& [draw, rarity] : std::map<int, E::Rarity>{
             {100, legend}, {101, epic}, {1100, epic}, {1101, rare}, {4100, rare}, {4101, normal}})
        EXPECT_EQ(Utility::GetRarityOfDraw(draw, 3000, 1000, 100), rarity) << draw;
}

TEST_F(Summons, TicketsPayInFullOrNotAtAll)
{
    using namespace Summon::Utility;
    tables.Setting("gacha_char_ticket", "1")
        .Setting("gacha_char_dia", "100")
        .Setting("gacha_equip_rare_ticket", "2")
        .Load();
    wallet.gacha_char_ticket = 25;
    wallet.dia = 2999;
    // Tickets cover 25 pulls exactly. For 30 they are not topped up: the price switches to dia for
    // all pulls, 30 x 100, so 2999 is refused with 25 tickets in hand.
    EXPECT_EQ(GetNeedCharacterTicket(25), 25);
    EXPECT_EQ(GetNeedCharacterTicket(30), 3000);
    EXPECT_FALSE(CheckCanCharacterSummon(30));
    wallet.dia = 3000;
    EXPECT_TRUE(CheckCanCharacterSummon(30));

    // At 2 tickets a pull, 5 pay for two pulls but not three, and the 3000 dia do not fill the
    // gap. Rare tickets do not pay when the flag is true.
    wallet.gacha_equip_rare_ticket = 5;
    EXPECT_TRUE(CheckCanEquipSummon(2, false));
    EXPECT_FALSE(CheckCanEquipSummon(3, false));
    EXPECT_FALSE(CheckCanEquipSummon(1, true));
}

TEST_F(Summons, ThePoolHoldsOnlyReleasedHeroesWithADroppableItem)
{
    tables
        .Replace(E::Chart::Char_list, R"([{"index": "1", "show": 1}, {"index": "2", "show": 0},
            {"index": "3", "show": 1}, {"index": "itemless", "show": 1}])")
        .Set(E::Chart::Item_info, "character_1", R"({"droppable": 0})")
        .Set(E::Chart::Item_info, "character_2", R"({"droppable": 0})")
        .Set(E::Chart::Item_info, "character_3", R"({"droppable": 1})")
        .Load();
    // Only hero 1 passes, being shown with its item's droppable at 0. Hero 2 is not shown, hero 3
    // has droppable 1, and the last has no item row.
    const auto pool = Summon::Utility::GetCharacterDictByRarity();
    ASSERT_EQ(pool.at(E::Rarity::normal).size(), 1u);
    EXPECT_EQ(pool.at(E::Rarity::normal)[0]->index, "1");
    // A rarity without heroes still has its entry, so callers can use at() without a check, but
    // must expect an empty list.
    EXPECT_TRUE(pool.at(E::Rarity::legend).empty());
}

} // namespace
