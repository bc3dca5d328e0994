/*
 * Draws heroes, equipment and banner pulls through the summon rules and checks payment, odds,
 * counters and rewards. The tests set the rows and balances they depend on, then read the shared
 * records after the summon. A refused summon returns an empty list, and balances have to stay as
 * they were. Two tests look at the drawing itself: one compares frequencies with the computed
 * shares, the other replays the random stream step by step.
 */
#include "player/rules/SummonPulls.h"

#include "engine/base/Random.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/SummonUtility.h"
#include "support/FreshPlayer.h"

#include <ranges>

using namespace Summon::Utility;
using enum E::Rarity;

namespace {

class SummonPulls : public FreshPlayer {
protected:
    SummonPulls()
    {
        // One hero pull costs 1 ticket or 300 diamonds, a rare equipment pull 2 tickets; the
        // balances in the tests are computed from these.
        tables.Setting("gacha_char_ticket", "1").Setting("gacha_char_dia", "300");
        tables.Setting("gacha_equip_rare_ticket", "2").Load();
    }

    void SetLevel(int level, const char* members)
    {
        tables.Set(E::Chart::Gacha_char, std::to_string(level), members).Load();
    }

    int HeroCopies() const
    {
        int copies = 0;
        for (const auto& [id, hero] : heroes.characterDict)
            copies += hero.amount;
        return copies;
    }

    int FigureCount() { return tracking.figure_condition_dict[E::FigureOpenType::summon_char]; }
};

TEST_F(SummonPulls, TicketsPayFirstAndAreNeverMixedWithDiamonds)
{
    wallet.gacha_char_ticket = 39;
    wallet.dia = 9299;
    const int before = HeroCopies();

    EXPECT_EQ(SummonHeroes(10).size(), 10u);
    EXPECT_EQ(wallet.gacha_char_ticket, 29);
    EXPECT_EQ(wallet.dia, 9299);

    // 29 tickets do not cover 30 pulls, so the whole batch is paid with 30 * 300 = 9000 diamonds
    // and the tickets stay.
    EXPECT_EQ(SummonHeroes(30).size(), 30u);
    EXPECT_EQ(wallet.gacha_char_ticket, 29);
    EXPECT_EQ(wallet.dia, 299);

    EXPECT_TRUE(SummonHeroes(30).empty());
    EXPECT_TRUE(SummonHeroes(-1).empty());
    EXPECT_EQ(wallet.gacha_char_ticket, 29);
    EXPECT_EQ(wallet.dia, 299);
    EXPECT_EQ(HeroCopies(), before + 40);
    EXPECT_EQ(FigureCount(), 40);
    EXPECT_EQ(tracking.guideQuestDict[E::QuestClearType::gacha_char], 40);
    EXPECT_EQ(tracking.dailyQuestDict[E::QuestClearType::gacha_char], 40);
}

TEST_F(SummonPulls, ABatchKeepsItsLevelsOddsAndMarksEachNewHeroOnce)
{
    // Five pulls reach level 2, leaving 30 - 5 = 25 towards the next. All 30 still come out as
    // legend, because the batch keeps the odds of the level it began at.
    SetLevel(1, R"({"legend_prob": 10000, "gacha_char_lvup_value": 5})");
    wallet.gacha_char_ticket = 30;
    std::set<std::string> seen;
    for (const Pull& pull : SummonHeroes(30)) {
        EXPECT_EQ(pull.rarity, legend);
        EXPECT_EQ(pull.isNew, seen.insert(pull.id).second);
    }
    EXPECT_EQ(summons.hero_summon_level, 2);
    EXPECT_EQ(summons.hero_summon_level_exp, 25);
}

TEST_F(SummonPulls, WhatCannotBeDrawnIsRefusedBeforeAnythingIsPaid)
{
    // Enough for ten hero pulls and ten equipment pulls, so the refusals below cannot come from a
    // lack of funds.
    wallet.dia = 3000;
    wallet.gacha_equip_rare_ticket = 20;
    EXPECT_TRUE(SummonPickup(1, "21", "3").empty()) << "banners are not open yet";
    summons.hero_summon_level = PickupOpenLevel;
    EXPECT_TRUE(SummonPickup(1, "3", "3").empty()) << "the banner's hero is no legend";

    // The loop reads heroes through pointers into the loaded tables, so the reload waits until it
    // is done. With the epic heroes hidden, one rarity has nothing to draw and the whole summon is
    // refused.
    const auto pool = GetCharacterDictByRarity();
    for (const auto* hero : pool.at(epic))
        tables.Set(E::Chart::Char_list, hero->index, R"({"show": 0})");
    tables.Remove(E::Chart::Gacha_equip, "rare").Load();
    EXPECT_TRUE(SummonHeroes(10).empty());
    EXPECT_TRUE(SummonEquipment(10, false).empty());
    EXPECT_EQ(wallet.dia, 3000);
    EXPECT_EQ(wallet.gacha_equip_rare_ticket, 20);
    EXPECT_EQ(summons.equip_summon_rare_reward_exp, 0);
}

TEST_F(SummonPulls, ABannerTakesOnlyDiamondsAndCountsOnItsOwnBar)
{
    summons.hero_summon_level = 4;
    // A pickup weight equal to the legend weight leaves no room for another legend, so each pull
    // must be hero 27.
    SetLevel(4, R"({"legend_prob": 10000, "pickup_prob": 10000})");
    wallet.gacha_char_ticket = 50;
    wallet.dia = 3000;
    for (const Pull& pull : SummonPickup(10, "27", "1"))
        EXPECT_EQ(pull.id, "27");
    EXPECT_EQ(wallet.dia, 0);
    EXPECT_TRUE(SummonPickup(1, "27", "1").empty());
    EXPECT_EQ(wallet.gacha_char_ticket, 50);
    EXPECT_EQ(GetBannerPulls("1"), 10);
    EXPECT_EQ(summons.hero_summon_level_exp, 10);
    EXPECT_EQ(FigureCount(), 0);
}

TEST_F(SummonPulls, EquipmentIsNewUntilItsBatchIsOver)
{
    // Two batches of 30 at 2 tickets a pull use 120 and leave 1, too few for another pull.
    wallet.gacha_equip_rare_ticket = 121;
    std::set<std::string> earlier;
    for (int batch = 0; batch < 2; ++batch) {
        const auto pulls = SummonEquipment(30, false);
        for (const Pull& pull : pulls)
            EXPECT_EQ(pull.isNew, !earlier.contains(pull.id));
        // Filled after the checks, because a piece drawn twice within a batch is new both times.
        for (const Pull& pull : pulls)
            earlier.insert(pull.id);
    }
    EXPECT_TRUE(SummonEquipment(1, false).empty());
    EXPECT_EQ(wallet.gacha_equip_rare_ticket, 1);
    EXPECT_EQ(equipment.equipementList.size(), 60u);
    EXPECT_EQ(summons.equip_summon_rare_reward_exp, 60);
    EXPECT_EQ(summons.equip_summon_normal_reward_exp, 0);
}

TEST_F(SummonPulls, DrawsComeAsOftenAsTheRateTableSays)
{
    // The written normal weight is wrong on purpose, and one hero is kept out of the pool.
    tables.Set(E::Chart::Item_info, "character_27", R"({"droppable": 1})");
    SetLevel(1, R"({"normal_prob": 1, "rare_prob": 2000, "epic_prob": 1500, "legend_prob": 2000,
        "pickup_prob": 800})");
    const Odds banner = GetOdds(E::SummonType::Pickup, 1, "character_21");
    // Normal gets what the other rarities leave: 10000 - 2000 - 1500 - 2000 = 4500. The banner's
    // hero has 800 of 10000, which is 8 percent.
    EXPECT_EQ(banner.at(normal).weight, 4500);
    EXPECT_FLOAT_EQ(banner.at(legend).Share("21"), 8);
    EXPECT_EQ(std::ranges::count(banner.at(legend).ids, "27"), 0);
    // The rate table puts the banner's hero first and the newest after it.
    const auto& shown = banner.at(legend).shown;
    ASSERT_EQ(shown.size(), banner.at(legend).ids.size());
    EXPECT_EQ(shown.front(), "21");
    EXPECT_TRUE(std::ranges::is_sorted(shown | std::views::drop(1), std::greater{},
        [](const std::string& id) { return std::stoi(id); }));

    constexpr int draws = 100000;
    for (const E::SummonType type : E::Values<E::SummonType>()) {
        const Odds odds = GetOdds(type, 1, "21");
        ASSERT_TRUE(CanDraw(odds));
        std::map<std::string, int> drawn;
        for (int i = 0; i < draws; ++i)
            ++drawn[Draw(odds).id];
        for (const auto& [rarity, part] : odds) {
            for (const std::string& id : part.ids) {
                // A hero with an 8 percent share is expected 8000 times, give or take 5 *
                // sqrt(8000), about 447. An id that was not drawn reads as 0 here.
                const double expected = part.Share(id) / 100.0 * draws;
                EXPECT_NEAR(drawn[id], expected, 5 * std::sqrt(expected)) << id;
            }
        }
    }
}

TEST_F(SummonPulls, ABannersPullsFollowTheirStepsDrawForDraw)
{
    // Each pull draws its rarity and a position in that rarity's list. A legend pull then draws a
    // float that decides for the banner's hero, and else a position among the other legends, in
    // table order.
    SetLevel(4, R"({"rare_prob": 2000, "epic_prob": 2000, "legend_prob": 5000,
        "pickup_prob": 2500})");
    const Odds odds = GetOdds(E::SummonType::Pickup, 4, "character_23");
    const auto pool = GetCharacterDictByRarity();
    std::vector<std::string> otherLegends;
    for (const auto* hero : pool.at(legend))
        if (hero->index != "23")
            otherLegends.push_back(hero->index);
    ASSERT_GE(otherLegends.size(), 2u);

    // A copy of the game's generator taken before the first draw, so both yield the same numbers.
    // One draw more or less on either side would shift everything after it.
    Random twin = Random::Game();
    int banners = 0;
    int others = 0;
    for (int pull = 0; pull < 300; ++pull) {
        const int draw = twin.Range(1, 10001);
        const E::Rarity rarity = draw <= 5000 ? legend
            : draw <= 7000                    ? epic
            : draw <= 9000                    ? rare
                                              : normal;
        const auto& list = pool.at(rarity);
        // The position is drawn for a legend as well, though the result is replaced below; leaving
        // it out would put the twin out of step.
        std::string expected = list[twin.Index(list.size())]->index;
        if (rarity == legend) {
            if (twin.Range(0.f, 5000.f) <= 2500) {
                expected = "23";
                ++banners;
            } else {
                expected = otherLegends[twin.Index(otherLegends.size())];
                ++others;
            }
        }
        const Pull got = Draw(odds);
        ASSERT_EQ(got.rarity, rarity) << "pull " << pull;
        ASSERT_EQ(got.id, expected) << "pull " << pull;
    }
    EXPECT_GT(banners, 0);
    EXPECT_GT(others, 0);
}

TEST_F(SummonPulls, EachLevelRewardIsPaidOnce)
{
    SetLevel(1, R"({"mileage_reward": "dia", "mileage_reward_value": 70})");
    EXPECT_FALSE(ClaimLevelReward());
    summons.hero_summon_level = 2;
    // Level 2 pays the reward written in the row of level 1, and hero_summon_reward_level then
    // keeps it from being paid again.
    EXPECT_TRUE(ClaimLevelReward());
    EXPECT_FALSE(ClaimLevelReward());
    EXPECT_EQ(wallet.dia, 70);
    EXPECT_EQ(summons.hero_summon_reward_level, 2);
}

TEST_F(SummonPulls, MileagePaysTheRewardThatItShowsAndCarriesOver)
{
    tables
        .Set(E::Chart::Gacha_equip, "normal",
            R"({"mileage_max": 100, "mileage_reward": "dia", "mileage_reward_value": 7})")
        .Load();
    summons.equip_summon_normal_reward_exp = 250;
    // 250 points pay two rewards at 100 each and keep 50, which is too little for a third.
    EXPECT_TRUE(ClaimMileageReward(true));
    EXPECT_TRUE(ClaimMileageReward(true));
    EXPECT_FALSE(ClaimMileageReward(true));
    EXPECT_EQ(summons.equip_summon_normal_reward_exp, 50);
    EXPECT_EQ(wallet.dia, 14);
    EXPECT_EQ(wallet.gacha_equip_normal_ticket, 0);
}

TEST_F(SummonPulls, ABannersPointsAreClaimedOnceTheyAreReached)
{
    tables
        .Set(E::Chart::Pickup_gacha_list, "1",
            R"({"ceiling_reward_numbers": [50, 100, 200], "ceiling_reward_amount": [1, 2, 3]})")
        .Load();
    summons.pick_up_summon_exp_dict["1"] = 100;
    const int before = HeroCopies();
    EXPECT_TRUE(ClaimCeilingReward("1", 100));
    EXPECT_FALSE(ClaimCeilingReward("1", 100));
    EXPECT_FALSE(ClaimCeilingReward("1", 200));
    EXPECT_EQ(HeroCopies(), before + 2);
    // The step at 50 is still open though 100 was claimed, so the steps may be claimed out of
    // order.
    EXPECT_EQ(GetCeilingRewards("1")[0].state, CeilingReward::State::Reward);

    // Each step fills a third of the bar: 75 pulls are the first third plus half of the second,
    // 1/3 + 1/6 = 0.5. Beyond the last step the fill stays at 1.
    for (const auto& [pulls, fill] :
        {std::pair{0, 0.f}, {20, 0.4f / 3}, {75, 0.5f}, {200, 1.f}, {260, 1.f}})
        EXPECT_FLOAT_EQ(GetCeilingFill({50, 100, 200}, pulls), fill) << pulls;
}

} // namespace
