/*
 * Drives the account, summon and quest rules of a fresh player and reads the outcome back from the
 * player's records. Where a rule depends on tables, rows are changed and loaded first, then events
 * are subscribed to, then the rule is called. Calls within a test build on each other, so levels
 * and counters carry over from one expectation to the next.
 */
#include "player/notices/RedNotify.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/QuestUtility.h"
#include "support/FreshPlayer.h"

namespace {

using Account = FreshPlayer;
using Quests = FreshPlayer;
using Clear = E::QuestClearType;
using Texts = std::vector<std::string>;

TEST_F(Account, AllLevelsOfOneGainCostWhatTheFirstDoes)
{
    tables
        .Replace(E::Chart::Acc_lv_up,
            R"([{"index": "1", "exp_acc_delta": 10}, {"index": "2", "exp_acc_delta": 100}])")
        .Load();
    int banners = 0;
    events.accountLevelGained.Subscribe([&] { ++banners; });

    // Level 1 costs 10, so 35 buys three levels at once and leaves 5; the 100 asked at level 2
    // plays no part in the same gain. Each level brings one box and one banner.
    account.GetAccountExp(35);
    EXPECT_EQ(account.account_level, 4);
    EXPECT_EQ(account.account_exp, 5);
    EXPECT_EQ(wallet.boxDict.at("box_item_acc_lv"), 3);
    EXPECT_EQ(banners, 3);

    // With the 5 kept this makes 200, which buys two levels at the last row's 100.
    account.GetAccountExp(195);
    EXPECT_EQ(account.account_level, 6) << "beyond the table the last row's price holds";
}

TEST_F(Account, APresetCanBeUpdatedFromItself)
{
    account.GetCurrentPreset()[1] = "7";
    // The argument is the stored preset itself, so an update that emptied its target before
    // reading would lose the 7 just written.
    account.UpdateCurrentPreset(account.GetCurrentPreset());
    EXPECT_EQ(account.GetCurrentPreset(), (Texts{"3", "7", "", "", "", ""}));
    EXPECT_FALSE(account.CheckPresetEmpty(1));
    EXPECT_TRUE(account.CheckPresetEmpty(2));
}

TEST_F(Account, AGuideLevelOpensItsContentsAndRestartsACountingQuest)
{
    // Everything is first put off to level 9, so that the step from level 1 to 2 can open only
    // dungeon and mail.
    for (const E::LockType content : E::Values<E::LockType>())
        tables.Set(E::Chart::Content_open, E::ToString(content), R"({"guide_quest_lv": 9})");
    tables.Set(E::Chart::Content_open, "dungeon", R"({"guide_quest_lv": 2})")
        .Set(E::Chart::Content_open, "mail", R"({"guide_quest_lv": 2})")
        .Replace(E::Chart::Quest_guide, R"([{"index": "1"},
            {"index": "2", "clear_type": "monster_kill"}, {"index": "3", "clear_type": "char_dice"}])")
        .Load();
    std::vector<E::LockType> opened;
    events.contentsOpened.Subscribe([&](const auto& contents) { opened = contents; });
    tracking.guideQuestDict = {{Clear::monster_kill, 50}, {Clear::char_dice, 2}};

    account.GuideQuestLevelUp();
    EXPECT_TRUE(
        std::ranges::is_permutation(opened, std::array{E::LockType::dungeon, E::LockType::mail}));
    EXPECT_EQ(RedNotify::GetCount(E::RedNotiType::GoldDungeon), 2);
    EXPECT_EQ(tracking.guideQuestDict[Clear::monster_kill], 0);

    // Reaching quest 2 set its monster_kill counter back to 0, but char_dice keeps its 2 when
    // quest 3 is reached. The second call here finds no row 4 and leaves the level at 3.
    account.GuideQuestLevelUp();
    account.GuideQuestLevelUp();
    EXPECT_EQ(account.guide_quest_level, 3);
    EXPECT_EQ(tracking.guideQuestDict[Clear::char_dice], 2);
}

TEST_F(Account, OffersComeAtTheirGuideLevelsAndTheReviewOnlyOnce)
{
    tables.Set(E::Chart::Quest_guide, "260", "{}").Set(E::Chart::Quest_guide, "9999", "{}").Load();
    Texts offers;
    events.packageOffered.Subscribe([&](const std::string& id) { offers.push_back(id); });
    events.adsPackageOffered.Subscribe(
        [&](const std::string& id) { offers.push_back("ads " + id); });
    events.reviewRequested.Subscribe([&] { offers.emplace_back("review"); });
    for (const int level : {40, 41, 66, 67, 67, 260}) {
        // The level-up adds one, so the level is set just below the one to reach. 67 is reached
        // twice, yet the review is asked for once.
        account.guide_quest_level = level - 1;
        account.GuideQuestLevelUp();
    }
    EXPECT_EQ(offers, (Texts{"package_2", "ads package_1", "review", "package_4"}));
}

TEST_F(Account, SummonExperienceGainsOneLevelACallAndIsCappedOnlyByAPositiveTop)
{
    tables
        .Replace(E::Chart::Gacha_char, R"([
            {"index": "1", "gacha_char_lv": 1, "gacha_char_lvup_value": 10},
            {"index": "2", "gacha_char_lv": 2, "gacha_char_lvup_value": 20},
            {"index": "3", "gacha_char_lv": 3, "gacha_char_lvup_value": 0}])")
        .Load();
    const auto after = [&](int summoned) {
        summons.AddHeroSummonExp(summoned);
        return std::pair(summons.hero_summon_level, summons.hero_summon_level_exp);
    };
    EXPECT_EQ(after(5), std::pair(1, 5));
    // 35 less the price of 10 leaves 25, which would also pay the 20 of level 2, but one call
    // gains one level.
    EXPECT_EQ(after(30), std::pair(2, 25));
    EXPECT_EQ(after(1), std::pair(3, 6));
    EXPECT_EQ(after(30), std::pair(3, 6));

    tables.Set(E::Chart::Gacha_char, "3", R"({"gacha_char_lvup_value": 22})").Load();
    summons = {.hero_summon_level = 2, .hero_summon_level_exp = 25};
    // 25 + 30 is 55, held to the top row's 22 before the price of 20 is taken, which leaves 2.
    EXPECT_EQ(after(30), std::pair(3, 2));
}

TEST_F(Quests, CountersAnnounceAReachedQuestAndLeaveAClaimedOneAlone)
{
    using namespace Quest::Utility;
    tables
        .Replace(E::Chart::Quest_daily,
            R"([{"index": "daily", "clear_type": "stage_clear", "clear_value": 2}])")
        .Replace(E::Chart::Quest_repeat,
            R"([{"index": "repeat", "clear_type": "stage_clear", "clear_value": 3}])")
        .Load();
    Texts reached;
    events.questReached.Subscribe(
        [&](E::QuestType, const std::string& id) { reached.push_back(id); });
    const auto daily = [] { return CheckQuestState(E::QuestType::Daily, Clear::stage_clear, 2); };

    Tracking(Clear::stage_clear, 1);
    Tracking(Clear::monster_kill, 100);
    Tracking(Clear::char_dice, 100);
    EXPECT_EQ(daily(), E::QuestState::UnComplete);
    Tracking(Clear::stage_clear, 1);
    EXPECT_EQ(daily(), E::QuestState::Reward);

    // A negative counter marks a claimed daily quest. Adding to it would give 0 and reopen the
    // quest, so it stays while the repeat counter goes on to 3.
    tracking.dailyQuestDict[Clear::stage_clear] = -1;
    Tracking(Clear::stage_clear, 1);
    EXPECT_EQ(daily(), E::QuestState::Clear);
    EXPECT_EQ(GetAmount(E::QuestType::Repeat, Clear::stage_clear), 3);
    EXPECT_EQ(reached, (Texts{"daily", "repeat"}));
    EXPECT_FALSE(tracking.repeatQuestDict.contains(Clear::char_dice));
}

TEST_F(Quests, OnlyItsOwnCounterClearsTheGuideQuest)
{
    using namespace Quest::Utility;
    tables
        .Set(E::Chart::Quest_guide, "1", R"({"clear_type": "guide_stage_clear", "clear_value": 6})")
        .Load();
    GuideTracking(Clear::monster_kill, 99);
    EXPECT_FALSE(CheckGuideClear());
    GuideTracking(Clear::guide_stage_clear, 12);
    EXPECT_TRUE(CheckGuideClear());
    // With true the counter is set instead of raised: 5 is below the 6 needed, whereas 12 + 5
    // would still clear.
    GuideTracking(Clear::guide_stage_clear, 5, true);
    EXPECT_FALSE(CheckGuideClear());

    // 99 kills are already counted, so a plain sum would overflow; the counter stops at the
    // largest int.
    GuideTracking(Clear::monster_kill, std::numeric_limits<int>::max());
    EXPECT_EQ(GetAmount(E::QuestType::Guide, Clear::monster_kill), std::numeric_limits<int>::max());
}

} // namespace
