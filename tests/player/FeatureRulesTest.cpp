/*
 * Drives the smaller player rules through a fresh player: dungeon keys, shop labels, ranking
 * bands, stat texts, advertisement buffs and figure texts. Most tests lay small tables over the
 * shipped ones, end the chain with Load, set fields on the shared wallet, account or tracking
 * records, then call the rule and compare. The tests on stat decimals and on figure texts run
 * against the shipped data instead, so an edit to a table or a translation can fail them.
 */
#include "core/text/Localization.h"
#include "data/Tables.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/AdsBuffUtility.h"
#include "player/rules/CommonGrowthUtility.h"
#include "player/rules/DungeonUtility.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/RankUtility.h"
#include "player/rules/ShopLabels.h"
#include "support/FreshPlayer.h"

namespace {

using Rules = FreshPlayer;

// The expectations rely on a fresh wallet holding 2 keys of each kind: one added makes 3, so using
// 4 is refused and using 3 leaves 0, with the gold keys still at 2. A negative count is refused
// too, since subtracting it would hand out keys. Only the successful use reaches the figure
// counter, hence 3.
TEST_F(Rules, DungeonKeysCannotBeOverspentNorLevelsOverrun)
{
    using namespace Dungeon::Utility;
    constexpr auto type = E::DungeonType::Char_Exp;
    tables.Replace(E::Chart::Dungeon, R"([{"index": "2001"}, {"index": "2002"}])").Load();
    AddPlayerKey(type, 1);
    EXPECT_FALSE(UsePlayerKey(type, 4));
    EXPECT_FALSE(UsePlayerKey(type, -1));
    EXPECT_TRUE(UsePlayerKey(type, 3));
    EXPECT_EQ(std::pair(wallet.dungeon_exp_key, wallet.dungeon_gold_key), std::pair(0, 2));
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::dungeon_exp_key_use], 3);

    // The table has two rows for this dungeon, so the level may not pass 2 however often a stage
    // is added. Replace dropped the gold rows, which is why that lookup gives null.
    AddPlayerDungeonStage(type, 1);
    AddPlayerDungeonStage(type, 1);
    EXPECT_EQ(account.char_exp_dungeon_level, 2);
    EXPECT_EQ(GetDungeonInformation(E::DungeonType::Gold, 1001), nullptr);
}

TEST_F(Rules, ShopLabelsFollowTheirPriority)
{
    // The tag and the badge are separate slots: "hot" fills the tag while "sale" takes the badge
    // ahead of both "valuable" labels.
    const auto images = Shop::Utility::GetLabelImage({"sale", "hot", "valuable_10", "valuable_2"});
    EXPECT_EQ(images.tag.Id(), "Shop/ui_icon_hot_tag");
    EXPECT_EQ(images.badge.Id(), "Shop/ui_icon_shop_sale_green");
    EXPECT_EQ(Shop::Utility::GetLabelImage({"valuable_5", "valuable_15"}).badge.Id(),
        "Shop/ui_icon_shop_sale_red");
    EXPECT_TRUE(Shop::Utility::GetLabelImage({"none"}).tag.IsEmpty());
}

TEST_F(Rules, TheRankingBandIsThatOfYesterdaysStage)
{
    tables
        .Replace(E::Chart::Stage_ranking_reward, R"([
        {"index": "low", "stage_min": 1, "stage_max": 9, "reward_id": "dia", "reward_value": 5},
        {"index": "high", "stage_min": 20, "stage_max": 29}])")
        .Load();
    // Stage 0 lies below the first band and still counts as "low", and 500 lies past the last band
    // and counts as "high". Stage 10 falls in the gap between 9 and 20 and belongs to no band.
    for (const auto& [stage, band] :
        std::map<int, std::string>{{0, "low"}, {9, "low"}, {10, ""}, {500, "high"}}) {
        account.playable_stage_last_day = stage;
        EXPECT_EQ(Rank::Utility::GetMyIndex(), band) << stage;
    }
    EXPECT_EQ(Rank::Utility::GetRewardItem("low").item.amount, 5);
    // Asking for the reward of no band must give an empty result and not throw, because GetMyIndex
    // can return such an index.
    EXPECT_TRUE(Rank::Utility::GetRewardItem("").icon.IsEmpty());
}

TEST_F(Rules, StatsAreWrittenInTheirUnits)
{
    using CommonGrowth::Utility::ToUnit;
    using Stat = E::StatType;
    // The format is the stat's alone: a table that grows by thousandths changes nothing.
    tables
        .Set(E::Chart::Common_stat, "atk_speed",
            R"({"ref_level": [0, 10], "stat_lv_up_delta": [0.01, 0.002], "base_stat": [0, 0],
                "base_gold_cost": [1, 1], "gold_delta": [1, 1]})")
        .Load();
    // Large values are shortened and rounded, so 1239.6 becomes 1.24A, while 999.4 stays below a
    // thousand and loses its decimals. Speed and range keep two decimals without a sign, and the
    // critical stats add a percent sign. The number cast to the enum must give an empty text.
    const std::tuple<Stat, float, const char*> cases[] = {{Stat::atk, 1239.6f, "1.24A"},
        {Stat::hp, 999.4f, "999"}, {Stat::atk_speed, 1.5f, "1.50"},
        {Stat::atk_speed, 0.024f, "0.02"}, {Stat::atk_range, 0.024f, "0.02"},
        {Stat::crit_chance, 12.5f, "12.50%"}, {Stat::crit_dmg, 250.25f, "250.25%"},
        {static_cast<Stat>(7), 3.f, ""}};
    for (const auto& [stat, value, text] : cases)
        EXPECT_EQ(ToUnit(stat, value), text) << E::ToString(stat) << " " << value;
}

// Walks each stat of the shipped table up to its highest level and compares neighbouring texts. A
// gain too small for two decimals, such as 1.500 to 1.502, would print the same figure twice, and
// the player would pay for a level that seems to do nothing.
TEST_F(Rules, EveryLevelOfAStatWithDecimalsShowsInItsFigure)
{
    using Stat = E::StatType;
    for (const Stat stat : {Stat::atk_speed, Stat::atk_range, Stat::crit_chance, Stat::crit_dmg}) {
        const auto& row = DataManager::Require<CommonStatInformation>(stat);
        std::string shown = CommonGrowth::Utility::ToUnit(stat, CommonStatData::GetStat(stat, 0));
        for (int level = 1; level <= row.max_stat_lv.back(); ++level) {
            std::string next =
                CommonGrowth::Utility::ToUnit(stat, CommonStatData::GetStat(stat, level));
            // An assertion ends the test at the first repeated text, which keeps one bad table row
            // from reporting every level after it.
            ASSERT_NE(next, shown) << E::ToString(stat) << " at level " << level;
            shown = std::move(next);
        }
    }
}

TEST_F(Rules, AnAdvertisementBuffTakesItsLevelsValueAndCountsOnlyWhileActive)
{
    tables.Replace(E::Chart::Ads_buff, R"([{"index": "0"}, {"index": "1", "boss_atk": 15}])")
        .Load();
    AdsBuffTrackingInformation& buff = tracking.adsBuffDict[E::AdsBuffType::BossDamage];
    // Level 7 lies beyond the last row, and SetStat must bring it back to 1. Until the buff is
    // active its value reads 0 and Tracking counts no kill; ads_paid alone switches it on, after
    // which the same call counts 1 and the value is the row's 15.
    buff.level = 7;
    AdsBuff::Utility::SetStat(E::AdsBuffType::BossDamage);
    buff.Tracking();
    EXPECT_EQ(std::tuple(buff.level, buff.GetValue(), buff.monsteKillCount), std::tuple(1, 0.f, 0));
    account.ads_paid = true;
    buff.Tracking();
    EXPECT_EQ(std::pair(buff.GetValue(), buff.monsteKillCount), std::pair(15.f, 1));
}

TEST_F(Rules, AFigureTellsItsConditionAndEffect)
{
    using namespace Figure::Utility;
    tables
        .Set(E::Chart::Figure_list, "f", R"({"open_type": "stage_clear", "open_value": 100,
        "star_up_value": [150], "effect_type": "get_gold", "star_1_stat": 12.5})")
        .Load();
    // The condition for star 0 is open_value, met exactly at 100, while star 1 reads the first
    // entry of star_up_value and needs 150.
    account.playable_stage = 100;
    EXPECT_TRUE(CheckUpgradeCondition("f", 0));
    EXPECT_FALSE(CheckUpgradeCondition("f", 1));
    EXPECT_TRUE(
        GetUpgradeLocale("f", 1).ends_with(" 150 " + Utility::ToText("ui_text_figure_clear")));
    EXPECT_EQ(GetHoldingEffectLocale("f", 1),
        Utility::ToText("ui_text_figure_stat_get_gold") + " +12.5%");
}

// The text ids are built from the enum names, so a new enum value without a matching localization
// row fails here and names the missing id.
TEST_F(Rules, EveryKindOfFigureHasItsTexts)
{
    const auto hasText = [](const std::string& id) {
        EXPECT_NE(DataManager::GetData<LocalizationInformation>(id), nullptr) << id;
    };
    for (const auto type : E::Values<E::FigureOpenType>())
        hasText("ui_text_figure_type_" + E::ToString(type));
    for (const auto type : E::Values<E::FigureEffectType>())
        hasText("ui_text_figure_stat_" + E::ToString(type));
}

} // namespace
