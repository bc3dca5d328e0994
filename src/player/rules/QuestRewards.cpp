/*
 * Decides whether a quest's reward can be taken, settles the quest's progress and grants the
 * reward. Claim tests with CanClaim and hands over to ForceClaim, which looks up the reward,
 * settles by quest type and then drops the items. Daily and repeat progress lives in the tracking
 * record's counters, keyed by clear type, while the guide's place is a level in the player's
 * record. GetDescFormat stands apart and only builds titles.
 */
#include "player/rules/QuestRewards.h"

#include "core/text/Localization.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/Items.h"
#include "player/rules/QuestUtility.h"

namespace {

// Serves the daily and repeat tables, whose rows both have a clear type and a clear value. It
// cannot serve guide quests, because CheckQuestState never answers Reward for them.
template <class Row>
bool IsReached(E::QuestType type, const std::string& index)
{
    const Row& quest = DataManager::Require<Row>(index);
    return Quest::Utility::CheckQuestState(type, quest.clear_type, quest.clear_value) ==
        E::QuestState::Reward;
}

bool IsGuideReached(const std::string& index)
{
    // The current quest is fetched rather than the one asked about, so that an earlier or later
    // guide quest fails the index test even if its own counter is full.
    const QuestGuideInformation& quest = Quest::Utility::GetCurrentGuideQuest();
    // Without advertisements the buffs are always on, so there is nothing to activate.
    const bool isWaived = quest.clear_type == E::QuestClearType::ads_buff_active &&
        PlayerUtil::GetPlayerInformation().ads_paid;
    return quest.index == index && (isWaived || Quest::Utility::CheckGuideClear());
}

void SettleDaily(const QuestDailyInformation& quest)
{
    const bool adsPaid = PlayerUtil::GetPlayerInformation().ads_paid;
    // The negative mark overwrites the progress. Tracking skips counters below zero, so the quest
    // stays claimed until something else resets the counter.
    PlayerUtil::GetPlayerTracking().dailyQuestDict[quest.clear_type] =
        adsPaid ? Quest::Utility::DailyClaimedWithAds : Quest::Utility::DailyClaimed;
    // The second reward is granted here directly, so it is not part of the item that ForceClaim
    // returns.
    if (adsPaid)
        Utility::GetDrop(
            Utility::GetItemStruct(quest.clear_reward_ads, quest.clear_reward_ads_amount));
}

/// Leaves the remainder, and gives how many times the target was met.
int SettleRepeat(const QuestRepeatInformation& quest)
{
    // A reference, so the subtraction below changes the stored counter itself.
    int& progress = PlayerUtil::GetPlayerTracking().repeatQuestDict[quest.clear_type];
    // With a target of 10 and a progress of 25 this gives 2 times, and 5 is left for the next
    // claim. The test on the target prevents a division by zero.
    const int times = quest.clear_value > 0 ? progress / quest.clear_value : 0;
    progress -= quest.clear_value * times;
    return times;
}

/// What fills the placeholder of a guide quest's title.
std::string TitleSubject(const QuestGuideInformation& quest)
{
    const auto hero = [](int id) {
        return Utility::ToText(DataManager::Require<CharacterListInformation>(id).name_loc_id);
    };
    using enum E::QuestClearType;
    // The clear types that end in a hero's number name that hero, and check_skill names the first
    // one. A type without a case shows its target, so a clear value of 30 gives "30".
    switch (quest.clear_type) {
    case char_register_1:
    case char_lv_up_1:
    case char_star_up_1:
    case check_skill:
        return hero(1);
    case char_register_2:
    case char_lv_up_2:
    case char_star_up_2:
        return hero(2);
    case char_lv_up_3:
        return hero(3);
    case fill_slot_5:
        return "5";
    case fill_slot_6:
        return "6";
    default:
        return std::to_string(quest.clear_value);
    }
}

} // namespace

namespace Quest::Utility {

bool CanClaim(E::QuestType type, const std::string& index)
{
    if (type == E::QuestType::Daily)
        return IsReached<QuestDailyInformation>(type, index);
    if (type == E::QuestType::Repeat)
        return IsReached<QuestRepeatInformation>(type, index);
    // Any type other than daily or repeat is taken for a guide quest, here and in the functions
    // below.
    return IsGuideReached(index);
}

S::ItemStruct GetReward(E::QuestType type, const std::string& index)
{
    if (type == E::QuestType::Daily) {
        const auto& quest = DataManager::Require<QuestDailyInformation>(index);
        return ::Utility::GetItemStruct(quest.clear_reward, quest.clear_reward_amount);
    }
    if (type == E::QuestType::Repeat) {
        const auto& quest = DataManager::Require<QuestRepeatInformation>(index);
        return ::Utility::GetItemStruct(quest.reward_id, quest.reward_amount);
    }
    const auto& quest = DataManager::Require<QuestGuideInformation>(index);
    return ::Utility::GetItemStruct(quest.clear_reward, quest.clear_reward_amount);
}

std::optional<S::ItemStruct> Claim(E::QuestType type, const std::string& index)
{
    // The test has to come before settling, since settling destroys the progress that it reads.
    if (!CanClaim(type, index))
        return std::nullopt;
    return ForceClaim(type, index);
}

S::ItemStruct ForceClaim(E::QuestType type, const std::string& index)
{
    // This is the reward for one clearing. A repeat quest multiplies it by the times its target
    // was met: a reward of 50 becomes 100 for two times, and 0 when the target was not reached,
    // which can happen only without the test in Claim.
    S::ItemStruct reward = GetReward(type, index);
    if (type == E::QuestType::Daily)
        SettleDaily(DataManager::Require<QuestDailyInformation>(index));
    else if (type == E::QuestType::Repeat)
        reward.amount *= SettleRepeat(DataManager::Require<QuestRepeatInformation>(index));
    else
        PlayerUtil::GetPlayerInformation().GuideQuestLevelUp();
    ::Utility::GetDrop(reward);
    // For a repeat quest the amount is already multiplied, so the caller can show it as it is.
    return reward;
}

std::string GetDescFormat(E::QuestType type, const std::string& index)
{
    if (type == E::QuestType::Daily) {
        const auto& quest = DataManager::Require<QuestDailyInformation>(index);
        return ::Utility::ToText(quest.quest_desc_loc_id, quest.clear_value);
    }
    if (type == E::QuestType::Repeat) {
        const auto& quest = DataManager::Require<QuestRepeatInformation>(index);
        return ::Utility::ToText(quest.quest_repet_desc_id, quest.clear_value);
    }
    const auto& quest = DataManager::Require<QuestGuideInformation>(index);
    // The guide's title takes a text, which may be a hero's name, where the other two types pass
    // the target number.
    return ::Utility::ToText(quest.quest_name_loc_id, TitleSubject(quest));
}

} // namespace Quest::Utility
