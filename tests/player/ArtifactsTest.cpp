/*
 * Summons, levels up and splits artifacts over a small set of tables whose costs can be worked out
 * by hand. Own puts an artifact on record and Settle then brings the summon pool and summon level
 * in line with it. Tickets, copies and the guide counter are shared by the calls of a test, so
 * each expectation includes what earlier calls spent or counted.
 */
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/ArtiUtility.h"
#include "support/FreshPlayer.h"

#include <gtest/gtest.h>

using namespace Arti::Utility;

namespace {

/// Two normal artifacts and a rare one, with three levels each and two summon levels.
class Artifacts : public FreshPlayer {
protected:
    Artifacts()
    {
        tables.Replace(E::Chart::Arti_list, R"([{"index": "horn", "rarity": "rare"},
            {"index": "acorn", "rarity": "normal"}, {"index": "candle", "rarity": "normal"}])");
        tables.Replace(E::Chart::Gacha_arti, R"([
            {"index": "1", "arti_rarity": "normal", "need_ticket": 2, "gacha_lvup_value": 7},
            {"index": "2", "arti_rarity": "rare", "need_ticket": 3, "gacha_lvup_value": 3}])");
        // This call also loads the tables, so it has to come after the replacements above.
        SetChance(10000);
    }

    /// Level 2 of a normal artifact costs one copy, and level 3 four.
    void SetChance(int chance)
    {
        tables.Replace(E::Chart::Arti_lvup_prob, R"([
            {"index": "1", "min_lv": 1, "max_lv": 1, "arti_rarity": "normal", "lvup_need": 1},
            {"index": "2", "min_lv": 2, "max_lv": 3, "arti_rarity": "normal", "lvup_need": 4},
            {"index": "3", "min_lv": 1, "max_lv": 3, "arti_rarity": "rare", "lvup_need": 1}])");
        for (const char* band : {"1", "2", "3"})
            tables.Set(
                E::Chart::Arti_lvup_prob, band, fmt::format(R"({{"lvup_prob": {}}})", chance));
        tables.Load();
    }

    // The artifact is obtained first and its level overwritten afterwards; with 0 copies it is
    // still owned.
    void Own(const std::string& id, int level, int copies)
    {
        artifacts.GetArtifact(id, copies);
        artifacts.artiDict[id].level = level;
    }

    int GuideCount() { return tracking.guideQuestDict[E::QuestClearType::gacha_arti]; }
};

TEST_F(Artifacts, AMultipleSummonStopsAtAHundredAndGathersItsCopies)
{
    // At 2 tickets a draw, 250 would pay for 125 draws; the limit of 100 spends 200. Equal
    // artifacts are gathered into one entry each, and summon level 1 gives only normal ones, so no
    // horn appears.
    wallet.gacha_arti_ticket = 250;
    const auto drawn = SummonArtifacts(true);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].amount + drawn[1].amount, 100);
    EXPECT_EQ(drawn[0].amount, artifacts.artiDict[drawn[0].value].artiAmount);
    EXPECT_FALSE(artifacts.artiDict.contains("horn"));
    EXPECT_EQ(wallet.gacha_arti_ticket, 50);
    EXPECT_EQ(GuideCount(), 100);
    EXPECT_EQ(tracking.repeatQuestDict[E::QuestClearType::gacha_arti], 100);

    wallet.gacha_arti_ticket = 3;
    EXPECT_EQ(SummonArtifacts(false).size(), 1u);
    // One ticket is left and a draw costs 2, so nothing is drawn, spent or counted.
    EXPECT_TRUE(SummonArtifacts(false).empty());
    EXPECT_EQ(wallet.gacha_arti_ticket, 1);
    EXPECT_EQ(GuideCount(), 101);
}

TEST_F(Artifacts, MaxedOnesLeaveThePoolAndAnEmptyPoolOnlyCountsForTheGuide)
{
    Own("acorn", 3, 0);
    Settle();
    wallet.gacha_arti_ticket = 40;
    EXPECT_EQ(SummonArtifacts(true),
        (std::vector<S::ItemStruct>{{E::ItemType::artifact, "candle", 20, E::Rarity::normal}}));

    // Candle's 20 copies cover the 1 + 4 needed for level 3, so both normal artifacts are at the
    // top. Their levels add up to 6, short of the 7 for the next summon level, and the pool stays
    // empty. The 5 draws that 10 tickets would buy still count for the guide: 20 + 5.
    LevelUpAll();
    wallet.gacha_arti_ticket = 10;
    EXPECT_TRUE(SummonArtifacts(true).empty());
    EXPECT_EQ(wallet.gacha_arti_ticket, 10);
    EXPECT_EQ(GuideCount(), 25);
}

TEST_F(Artifacts, TheSummonLevelClimbsAsFarAsIsDueAndThenEnds)
{
    tables.Set(E::Chart::Gacha_arti, "1", R"({"gacha_lvup_value": 3})").Load();
    Own("horn", 3, 0);
    Own("acorn", 2, 0);
    // Only artifacts of the summon level's own rarity count towards it: acorn gives 2 of the 3
    // needed, and horn's 3 do not help yet.
    Settle();
    EXPECT_EQ(summons.arti_summon_level, 1);

    Own("candle", 1, 0);
    // Candle makes it 3, and horn's 3 then meet the rare row in the same call. Level 3 lies past
    // the table, so summoning is finished and the offer shows the last row, 2.
    Settle();
    EXPECT_EQ(summons.arti_summon_level, 3);
    wallet.gacha_arti_ticket = 99;
    EXPECT_TRUE(GetSummonOffer().isFinished);
    EXPECT_EQ(GetSummonOffer().level, 2);
    EXPECT_TRUE(SummonArtifacts(false).empty());
    EXPECT_EQ(GuideCount(), 0);
}

TEST_F(Artifacts, ABatchFollowsTheBandsAndStopsAtTheTop)
{
    Own("acorn", 1, 4);
    Own("candle", 2, 3);
    Own("horn", 1, 9);
    // Acorn pays 1 copy and lacks the 4 for the next level. Candle cannot pay its 4 and gets no
    // result at all. Horn pays 1 twice and stops at level 3 with 7 left.
    const auto results = LevelUpAll();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].nextLevel, 2);
    EXPECT_EQ(artifacts.artiDict["acorn"].artiAmount, 3);
    EXPECT_EQ(results[1].successCount, 2);
    EXPECT_EQ(artifacts.artiDict["horn"].artiAmount, 7);
    EXPECT_TRUE(artifacts.artiDict["horn"].isMax);
    EXPECT_TRUE(LevelUpAll().empty());
    EXPECT_FALSE(TryLevelUp("horn").has_value());
    EXPECT_FALSE(TryLevelUp("acorn").has_value());
}

TEST_F(Artifacts, AFailedRollCostsItsCopiesAndEvenNoChanceWinsOnEquality)
{
    SetChance(0);
    Own("horn", 1, 5);
    // The result is an optional: false means a roll was paid for and lost, while an empty one
    // means that no roll took place.
    EXPECT_EQ(TryLevelUp("horn"), false);
    const auto results = LevelUpAll();
    EXPECT_EQ(results.at(0).tryCount, 4);
    EXPECT_EQ(results.at(0).successCount, 0);
    EXPECT_EQ(artifacts.artiDict["horn"].artiAmount, 0);

    // A roll equal to the chance wins, so even 0 can succeed; the many copies leave room for two
    // such wins, after which the top level ends the batch.
    Own("horn", 1, 1'000'000);
    EXPECT_EQ(LevelUpAll().at(0).successCount, 2);
}

TEST_F(Artifacts, ASplitPaysOnceAndMovesTheArtifactToTheEnd)
{
    using Ids = std::vector<std::string>;
    Own("horn", 2, 6);
    EXPECT_FALSE(Split("horn"));
    EXPECT_FALSE(Split("acorn"));
    EXPECT_EQ(GetSortedIds(), (Ids{"acorn", "candle", "horn"}));
    EXPECT_EQ(TryLevelUp("horn"), true);
    // At the top level with 5 copies left, horn can be split and moves to the front.
    EXPECT_EQ(GetSortedIds(), (Ids{"horn", "acorn", "candle"}));

    // Above the top level, as after the table was shortened.
    Own("acorn", 9, 5);
    EXPECT_TRUE(Split("acorn"));
    EXPECT_FALSE(Split("acorn"));
    EXPECT_EQ(artifacts.artiDict["acorn"].artiAmount, 0);
    // The setting is paid once for all five copies, not once per copy. With none left, acorn goes
    // behind the unfinished candle.
    EXPECT_EQ(wallet.gacha_arti_ticket, Utility::GetGlobalSettingInt("arti_normal_decom_value"));
    EXPECT_EQ(GetSortedIds(), (Ids{"horn", "candle", "acorn"}));
}

} // namespace
