/*
 * Checks how a figure is acquired, starred up and enhanced, and which Outcome each refusal gives.
 * The fixture defines one figure with short lists, and the tests move the stage and the coins to
 * open one gate at a time. The two tests on chance repeat a call many times and judge the spread
 * of the results.
 */
#include "player/rules/FigureGrowth.h"

#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "support/FreshPlayer.h"

#include <gtest/gtest.h>

#include <set>

using namespace Figure::Utility;

namespace {

const std::string Rat = "figure_rat";

/// A figure whose lists are shorter than its stars.
class FigureGrowth : public FreshPlayer {
protected:
    FigureGrowth()
    {
        tables.Set(E::Chart::Figure_list, Rat, R"({"open_type": "stage_clear", "open_value": 5,
            "open_need_coin": 10, "base_stat": 3, "star_1_stat": 6, "star_up_value": [7, 9],
            "star_up_need_coin": [2, 4], "star_up_prob": [99, 0], "enhance_need_coin": 1,
            "enhance_value": [1.5, 3]})");
        tables.Load();
    }

    // Puts the figure straight into the list at the given star, with a stage high enough for every
    // condition. The reference points into that list, so it holds only while no other figure is
    // added.
    FigureInformation& Own(int star)
    {
        account.playable_stage = 9;
        return account.figure_list.emplace_back(FigureInformation{.index = Rat, .star = star});
    }
};

TEST_F(FigureGrowth, EachStepNeedsItsConditionAndItsCoins)
{
    // The condition is checked before the coins: with both missing the answer is Unavailable, and
    // only at stage 5 does the lack of coins show.
    wallet.figure_coin = 9;
    EXPECT_EQ(Acquire(Rat), Outcome::Unavailable);
    account.playable_stage = 5;
    EXPECT_EQ(Acquire(Rat), Outcome::NotEnoughCoins);
    wallet.figure_coin = 10;
    EXPECT_EQ(StarUp(Rat), Outcome::Unavailable);
    ASSERT_EQ(Acquire(Rat), Outcome::Succeeded);
    EXPECT_EQ(wallet.figure_coin, 0);
    EXPECT_EQ(FindOwned(Rat)->effect_value, 3);

    // Coins alone do not help at stage 5, as the first star needs 7. An owned figure cannot be
    // acquired again, and enhancing is refused at this low star. The star costs 2 of the 20 coins.
    wallet.figure_coin = 20;
    EXPECT_EQ(StarUp(Rat), Outcome::Unavailable);
    account.playable_stage = 7;
    EXPECT_EQ(Acquire(Rat), Outcome::Unavailable);
    EXPECT_EQ(Enhance(Rat), Outcome::Unavailable);
    EXPECT_EQ(StarUp(Rat), Outcome::Succeeded);
    EXPECT_EQ(FindOwned(Rat)->effect_value, 6);
    EXPECT_EQ(wallet.figure_coin, 18);
}

TEST_F(FigureGrowth, ShortListsRepeatTheirLastEntryAndTheRollWinsOnEquality)
{
    constexpr int tries = 5000;
    // Star 4 lies past both entries of each list, so the last ones apply: 4 coins and probability
    // 0. Winning on equality still leaves 1 chance in 100, about 50 wins in 5000 tries.
    FigureInformation& rat = Own(4);
    wallet.figure_coin = 4 * tries;
    int wins = 0;
    for (int i = 0; i < tries; ++i) {
        StarUp(Rat);
        // Adds 1 for a win and 0 for a loss, and puts the star back to 4 so that every try has the
        // same odds.
        wins += std::exchange(rat.star, 4) - 4;
    }
    EXPECT_NEAR(wins, tries / 100, 25);
    // Failed tries are paid for as well, so 5000 tries at 4 coins use up everything.
    EXPECT_EQ(wallet.figure_coin, 0);
}

TEST_F(FigureGrowth, EnhancingDrawsTenthsBelowTheUpperEnd)
{
    const FigureInformation& rat = Own(5);
    wallet.figure_coin = 500;
    EXPECT_EQ(StarUp(Rat), Outcome::Unavailable);
    std::set<float> values;
    bool fell = false;
    // One coin is spent per draw, so the loop ends after 500 draws when Enhance is refused. A new
    // value replaces the old one even when it is lower, which is what fell records.
    for (float before = 0; Enhance(Rat) == Outcome::Succeeded; before = rat.effect_value) {
        values.insert(rat.effect_value);
        fell = fell || rat.effect_value < before;
    }
    // Tenths from 1.5 up to but not including 3 make 15 values, and 500 draws practically surely
    // meet them all.
    ASSERT_EQ(values.size(), 15u);
    EXPECT_EQ(*values.begin(), 1.5f);
    EXPECT_EQ(*values.rbegin(), 2.9f);
    EXPECT_TRUE(fell);
}

} // namespace
