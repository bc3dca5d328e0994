/*
 * Covers what a player can collect day by day: attendance, daily quests and their chests, dungeon
 * keys and advertisement buffs. The tests write counters into the account, tracking and wallet
 * records, claim, and then claim again to show that nothing is paid twice. Daily quests go through
 * a fixed order, in which a quest is reached, then claimed, and only then counts towards a chest.
 */
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/AdsBuffUtility.h"
#include "player/rules/Attendance.h"
#include "player/rules/DailyQuests.h"
#include "player/rules/DungeonRun.h"
#include "support/FreshPlayer.h"

namespace {

using Attendance::Calendar;
using Calendars = FreshPlayer;
using DungeonKeys = FreshPlayer;
using BuffLevels = FreshPlayer;

class DailyQuestClaims : public FreshPlayer {
protected:
    // Puts the quest's counter exactly on its goal, which also reopens a quest claimed before,
    // since the claim is kept in the same counter.
    const QuestDailyInformation& Reach(int index)
    {
        const auto& quest = DataManager::Require<QuestDailyInformation>(index);
        tracking.dailyQuestDict[quest.clear_type] = quest.clear_value;
        return quest;
    }
};

TEST_F(Calendars, AClaimTakesTheDaysThatAreDueInOrderAndOnlyOnce)
{
    // Day 2 is already taken, so the claim pays days 1 and 3 and passes over the gap.
    account.attendance_count = 3;
    account.daily_attendance_reward_dict[2] = true;
    EXPECT_EQ(Attendance::Claim(Calendar::Daily),
        (std::vector{
            Attendance::GetReward(Calendar::Daily, 1), Attendance::GetReward(Calendar::Daily, 3)}));
    EXPECT_TRUE(Attendance::Claim(Calendar::Daily).empty());

    // The newcomer calendar pays 7 days even though 12 were attended.
    account.new_attendance_count = 12;
    EXPECT_EQ(Attendance::Claim(Calendar::Newcomer).size(), 7u);
    EXPECT_FALSE(Attendance::HasUnclaimedDay(Calendar::Newcomer));
    // Nothing daily is due any more, as the empty claim showed; the days still to come count as
    // unclaimed too.
    EXPECT_TRUE(Attendance::HasUnclaimedDay(Calendar::Daily));
}

TEST_F(DailyQuestClaims, BothRewardsArePaidOnceWhicheverWayTheyAreTaken)
{
    for (const bool adsPaid : {false, true}) {
        for (const bool plainFirst : {false, true}) {
            account.ads_paid = adsPaid;
            wallet.dia = 0;
            const QuestDailyInformation& quest = Reach(3);
            // Taking the advertisement reward first pays the plain one along with it, so all four
            // combinations end with two rewards shown.
            std::size_t shown = plainFirst ? DailyQuests::Claim(quest).size() : 0;
            shown += DailyQuests::ClaimAdReward(quest).size();
            // By now both are paid, and neither a second advertisement nor a claim of everything
            // may add to the count. The counter then stands at -2, the mark for both rewards
            // taken.
            shown += DailyQuests::ClaimAdReward(quest).size() + DailyQuests::ClaimAll().size();
            EXPECT_EQ(shown, 2u);
            EXPECT_EQ(wallet.dia, quest.clear_reward_amount + quest.clear_reward_ads_amount);
            EXPECT_EQ(tracking.dailyQuestDict[quest.clear_type], -2);
        }
    }
}

TEST_F(DailyQuestClaims, AnAdvertisementThatEndsAfterTheResetLeavesTheNewQuestOpen)
{
    const QuestDailyInformation& quest = Reach(3);
    // The counter is back at 0, as after a reset. Writing the claimed mark now would close the new
    // day's quest before it was played.
    tracking.dailyQuestDict[quest.clear_type] = 0;
    EXPECT_TRUE(DailyQuests::ClaimAdReward(quest).empty());
    EXPECT_EQ(DailyQuests::GetState(quest), E::QuestState::UnComplete);
}

TEST_F(DailyQuestClaims, ChestsCountClaimedQuestsAndSumTheirContents)
{
    // Enough quests for the second chest are reached, but chests count claimed quests, so the
    // first ClaimSteps gives nothing.
    for (int index = 1; index <= DailyQuests::GetSteps()[1]; ++index)
        Reach(index);
    EXPECT_TRUE(DailyQuests::ClaimSteps().empty());
    DailyQuests::ClaimAll();

    // Clears the diamonds paid by the quests themselves, so that only those from the chests are
    // compared. Both chests hold diamonds, and the list shows them as one entry with the sum.
    wallet.dia = 0;
    const DailyQuests::Items granted = DailyQuests::ClaimSteps();
    const auto diamondsIn = [](const char* box) {
        return DataManager::Require<RewardBoxInformation>(box).amounts.front();
    };
    EXPECT_EQ(std::ranges::count(granted, "dia", &S::ItemStruct::value), 1);
    EXPECT_EQ(wallet.dia, diamondsIn("box_quest_1") + diamondsIn("box_quest_2"));
    EXPECT_EQ(tracking.gainDailyCompleteReward, (std::array{true, true, false}));
    EXPECT_TRUE(DailyQuests::ClaimSteps().empty());
}

TEST_F(DungeonKeys, ASweepPaysTheBestClearedLevelForEachKeyAndCountsNoClear)
{
    constexpr auto gold = E::DungeonType::Gold;
    wallet.dungeon_gold_key = 3;
    EXPECT_TRUE(Dungeon::Utility::Sweep(gold, 1).empty()) << "nothing is cleared yet";
    account.gold_dungeon_level = 5;
    // With 3 keys held, 4 is refused as a whole, like zero and negative numbers.
    for (const int keys : {-1, 0, 4})
        EXPECT_TRUE(Dungeon::Utility::Sweep(gold, keys).empty()) << keys;

    Dungeon::Utility::Sweep(gold, 3);
    // Dungeon level 5 is the one still to be beaten, so the sweep pays the row of level 4, once
    // per key. Used keys are counted, but a sweep is no clear for the quests.
    EXPECT_EQ(wallet.gold, DataManager::Require<DungeonInformation>(1004).reward_value[0] * 3);
    EXPECT_EQ(wallet.dungeon_gold_key, 0);
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::dungeon_gold_key_use], 3);
    EXPECT_EQ(tracking.repeatQuestDict[E::QuestClearType::dungeon_gold_clear], 0);
}

TEST_F(DungeonKeys, WithoutAdvertisementsAllChargesAreTakenAtOnce)
{
    account.ads_paid = true;
    wallet.dungeon_arti_key = 0;
    // The first call already takes both charges, so the second adds neither a key nor a count.
    Dungeon::Utility::ChargeKeyByAd(E::DungeonType::Artifact);
    EXPECT_EQ(account.arti_dungeon_remain_ads_amount, 0);
    Dungeon::Utility::ChargeKeyByAd(E::DungeonType::Artifact);
    EXPECT_EQ(wallet.dungeon_arti_key, 2);
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::dungeon_arti_ads], 2);
}

TEST_F(BuffLevels, ALevelSpendsItsKillsAndTheTopLevelSpendsNothing)
{
    constexpr auto type = E::AdsBuffType::StageGold;
    AdsBuffTrackingInformation& buff = tracking.adsBuffDict[type];
    AdsBuff::Utility::Activate(type);
    AdsBuff::Utility::Activate(type);
    EXPECT_EQ(buff.level, 1);
    EXPECT_EQ(tracking.bonusBuffExp, 2);

    buff.monsteKillCount = AdsBuff::Utility::GetLevelInformation(1).lv_up_monster_kill - 1;
    EXPECT_FALSE(AdsBuff::Utility::LevelUp(type));
    // One short of the price plus 8 is 7 above it, and these 7 kills carry over to the next level.
    buff.monsteKillCount += 8;
    EXPECT_TRUE(AdsBuff::Utility::LevelUp(type));
    EXPECT_EQ(buff.monsteKillCount, 7);
    EXPECT_EQ(buff.GetValue(), AdsBuff::Utility::GetLevelInformation(2).stage_gold);

    buff.level = tracking.bonusBuffLevel = DataManager::GetLastIndex<AdsBuffInformation>();
    // Even the largest possible counts buy nothing at the last row, for the buff and the shared
    // bonus alike.
    buff.monsteKillCount = tracking.bonusBuffExp = std::numeric_limits<int>::max();
    EXPECT_FALSE(AdsBuff::Utility::LevelUp(type));
    EXPECT_FALSE(AdsBuff::Utility::LevelUpBonus());
}

} // namespace
