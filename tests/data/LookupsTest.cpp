/*
 * Pins what the lookups over the tables answer for waves, drops, stat prices, level bands and
 * stars. Where a test needs known numbers it edits rows and calls Load before it asks, since the
 * lookups read the loaded tables; the test of the drops fills a row by hand instead.
 */
#include "support/ShippedTables.h"

using Lookups = ShippedTables;

TEST_F(Lookups, AWaveExistsOnlyWhenItsFirstIdIsPositive)
{
    tables
        .Replace(E::Chart::Stage,
            R"([{"index": "1", "wave_1_enemy_id": [0, 5], "wave_2_enemy_id": [3, 0]}, {"index": "7"}])")
        .Load();
    // Wave 1 starts with 0 and is left out in spite of its 5. Wave 2 starts with 3 and keeps its
    // trailing 0.
    EXPECT_EQ(StageData::GetWaves("1"), (std::map<int, std::vector<std::string>>{{2, {"3", "0"}}}));
    EXPECT_EQ(StageData::GetMaxStageIndex(), "7");
}

TEST_F(Lookups, StageDropsKeepTheirOrderWhateverTheirChances)
{
    StageRewardInformation row;
    row.box_1_id = "box_item_0";
    row.box_2_id = "box_equip";
    row.dice_amount = 4;
    row.dice_prob = 0.5f;
    const auto drops = StageRewardData::GetRewardItemInformation(row);
    std::string ids;
    for (const auto& drop : drops)
        ids += drop.item->index + ' ';
    // Only the dice were given a chance, yet all eight drops are listed; drops[5] is the dice.
    EXPECT_EQ(ids, "gold char_exp box_item_0 box_equip gacha_arti_ticket dice acc_exp equip_exp ");
    EXPECT_EQ(drops[5].amount, 4);
    EXPECT_EQ(drops[5].chance, 0.5f);
}

TEST_F(Lookups, CommonStatsUseTheDestinationsSegment)
{
    using namespace CommonStatData;
    constexpr auto atk = E::StatType::atk;
    tables
        .Set(E::Chart::Common_stat, "atk", R"({"ref_level": [1, 100], "base_stat": [10, 500],
        "stat_lv_up_delta": [0.5, 2], "max_stat_lv": [1, 105], "base_gold_cost": [5, 1000], "gold_delta": [1, 10]})")
        .Load();
    // Level 102 lies in the segment from 100, whose 1000 and 10 price all four steps, those from
    // 98 and 99 included.
    EXPECT_EQ(GetLevelUpSumNeedGold(atk, 98, 102), 4 * 1000 + 10 * (98 + 99 + 100 + 101));
    // The maximum of 105 cuts the climb to the single step from 104.
    EXPECT_EQ(GetLevelUpSumNeedGold(atk, 104, 134), 1000 + 10 * 104);
    EXPECT_EQ(GetLevelUpSumNeedGold(atk, 5, 5), 0);
    EXPECT_EQ(GetLevelUpSumNeedGold(atk, 110, 120), 0);
    // The segment from 100 gives 500 + 2 * 100.
    EXPECT_EQ(GetStat(atk, 100), 700);
    EXPECT_EQ(GetStat(atk, 0), 10);
    // Level 0 gives 0 here, where GetStat gives the base of 10. At level 1 the sum of 10.5 comes
    // out as 11.
    EXPECT_EQ(GetStatBigInt(atk, 0), 0);
    EXPECT_EQ(GetStatBigInt(atk, 1), 11);
    EXPECT_FALSE(CheckMax(atk, 104));
    EXPECT_TRUE(CheckMax(atk, 105));
}

TEST_F(Lookups, BandsAndStarsAreFoundWithinTheirRarity)
{
    constexpr auto rare = E::Rarity::rare;
    tables.Replace(E::Chart::Arti_lvup_prob, R"([
        {"index": "1", "arti_rarity": "rare", "min_lv": 1, "max_lv": 5, "lvup_need": 1},
        {"index": "2", "arti_rarity": "rare", "min_lv": 6, "max_lv": 9, "lvup_need": 3},
        {"index": "3", "arti_rarity": "epic", "min_lv": 1, "max_lv": 20, "lvup_need": 8}])");
    tables
        .Replace(E::Chart::Char_star_up, R"([
        {"index": "1", "char_rarity": "rare", "char_star": 1, "char_star_up_delta": 4},
        {"index": "2", "char_rarity": "epic", "char_star": 2, "char_star_up_delta": 9}])")
        .Load();
    // Level 0 takes the first band's need. Level 10 is past the last rare band and is a fault,
    // although the epic band would hold it.
    EXPECT_EQ(ArtiLvupProbData::GetNeedValue(0, rare), 1);
    EXPECT_EQ(ArtiLvupProbData::GetNeedValue(6, rare), 3);
    EXPECT_THROW(ArtiLvupProbData::GetNeedValue(10, rare), DataError);
    EXPECT_FALSE(ArtiLvupProbData::IsMax(8, rare));
    EXPECT_TRUE(ArtiLvupProbData::IsMax(9, rare));
    // The price is that of the next star: star 0 reads the row of star 1. Star 1 has no rare
    // successor, and the epic row is not taken for it.
    EXPECT_EQ(CharacterStarUpData::GetStarUpDelta(rare, 0), 4);
    EXPECT_EQ(CharacterStarUpData::GetStarUpDelta(rare, 1), 0);
    EXPECT_EQ(CharacterStarUpData::GetMaxGrade(rare), 1);
    EXPECT_EQ(CharacterLvUpData::GetLvUpValue(0, rare), 0);
}
