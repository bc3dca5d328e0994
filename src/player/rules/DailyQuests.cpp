/*
 * Claims daily quest rewards, their second rewards for advertisements and the chests for completed
 * quests. Progress lives in the tracking record: a counter for each clear type, which also holds
 * the mark of a second reward taken, and a flag for each chest. Quest states are worked out from
 * it on every call, and the chests in turn count the quests in state Clear. The claim functions
 * can therefore be repeated without granting twice.
 */
#include "player/rules/DailyQuests.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/Items.h"
#include "player/rules/QuestRewards.h"
#include "player/rules/QuestUtility.h"

namespace DailyQuests {
namespace {

int& CounterOf(const QuestDailyInformation& quest)
{
    return PlayerUtil::GetPlayerTracking().dailyQuestDict[quest.clear_type];
}

bool& IsStepTaken(int step)
{
    return PlayerUtil::GetPlayerTracking().gainDailyCompleteReward.at(
        static_cast<std::size_t>(step));
}

} // namespace

E::QuestState GetState(const QuestDailyInformation& quest)
{
    return Quest::Utility::CheckQuestState(
        E::QuestType::Daily, quest.clear_type, quest.clear_value);
}

bool CanClaimAdReward(const QuestDailyInformation& quest)
{
    // The counter doubles as a marker: at DailyClaimedWithAds the second reward is gone, and only
    // values above it leave it open.
    return GetState(quest) != E::QuestState::UnComplete &&
        CounterOf(quest) > Quest::Utility::DailyClaimedWithAds;
}

S::ItemStruct GetAdReward(const QuestDailyInformation& quest)
{
    return Utility::GetItemStruct(quest.clear_reward_ads, quest.clear_reward_ads_amount);
}

Items Claim(const QuestDailyInformation& quest)
{
    const auto reward = Quest::Utility::Claim(E::QuestType::Daily, quest.index);
    if (!reward)
        return {};
    // Read after the claim, which may have set the marker. In that case the second reward is only
    // listed here, not granted again.
    if (CounterOf(quest) == Quest::Utility::DailyClaimedWithAds)
        return {*reward, GetAdReward(quest)};
    return {*reward};
}

Items ClaimAll()
{
    Items granted;
    // Needs no filter, because a quest that cannot be claimed gives an empty list.
    for (const auto& quest : DataManager::GetDataEnumerable<QuestDailyInformation>())
        std::ranges::move(Claim(quest), std::back_inserter(granted));
    return granted;
}

Items ClaimAdReward(const QuestDailyInformation& quest)
{
    Items granted = Claim(quest);
    // Tested after Claim: if that already included the second reward, the marker is set and this
    // branch is skipped.
    if (CanClaimAdReward(quest)) {
        CounterOf(quest) = Quest::Utility::DailyClaimedWithAds;
        Utility::GetDrop(granted.emplace_back(GetAdReward(quest)));
    }
    return granted;
}

int CountIn(E::QuestState state)
{
    return static_cast<int>(std::ranges::count(
        DataManager::GetDataEnumerable<QuestDailyInformation>(), state, GetState));
}

std::vector<int> GetSteps()
{
    return Utility::GetGlobalSettingInts("quest_reward_step");
}

float GetCompletionFill(int completed)
{
    constexpr float questsPerBar = 9; // the pace up to the first chest
    constexpr float firstChestAt = 0.33f;
    constexpr float laterPace = 2.5f;
    const std::vector<int> steps = GetSteps();
    if (completed <= steps.front())
        return static_cast<float>(completed) / questsPerBar;
    // The later part starts from `firstChestAt`, so the two slopes join at the first step. Were
    // the steps 3, 5 and 7, five quests would give 2 * 2.5 / 14 + 0.33, about 0.69.
    return static_cast<float>(completed - steps.front()) * laterPace /
        static_cast<float>(2 * steps.back()) +
        firstChestAt;
}

E::QuestState GetStepState(int step)
{
    if (CountIn(E::QuestState::Clear) < GetSteps().at(static_cast<std::size_t>(step)))
        return E::QuestState::UnComplete;
    return IsStepTaken(step) ? E::QuestState::Clear : E::QuestState::Reward;
}

S::ItemStruct GetStepChest(int step)
{
    // Steps count from 0 and the table's rows from 1, so step 0 reads row 1.
    const auto& row = DataManager::Require<QuestDailyCompleteInformation>(step + 1);
    return Utility::GetItemStruct(row.reward, row.amount);
}

Items ClaimSteps()
{
    Items granted;
    for (int step = 0; step < std::ssize(GetSteps()); ++step) {
        if (GetStepState(step) != E::QuestState::Reward)
            continue;
        const auto& box = DataManager::Require<RewardBoxInformation>(GetStepChest(step).value);
        for (const S::ItemStruct& item : Utility::GetItemStructs(box.item_ids, box.amounts))
            Utility::MergeItem(granted, item);
        // Marks the chest as taken, so the next call finds it in state Clear and skips it.
        IsStepTaken(step) = true;
    }
    Utility::GetDrops(granted);
    return granted;
}

} // namespace DailyQuests
