/*
 * Keeps one counter per clear type for each kind of quest and emits questReached when a counter
 * meets its target. Tracking feeds the daily and repeat counters and GuideTracking the guide's;
 * both then call ClearCheck, which compares the counter with the table row. The remaining
 * functions answer questions about the same counters. A negative daily counter is no progress but
 * the mark of a claimed reward, and the code here has to keep it intact.
 */
#include "player/rules/QuestUtility.h"

#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"

namespace {

// Gives a pointer into the tracking record, so writing through it changes the stored progress.
// Null means that the clear type has no counter yet; none is created here.
int* FindCounter(E::QuestType questType, E::QuestClearType clearType)
{
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    auto& counters = questType == E::QuestType::Daily ? tracking.dailyQuestDict
        : questType == E::QuestType::Repeat           ? tracking.repeatQuestDict
                                                      : tracking.guideQuestDict;
    const auto found = counters.find(clearType);
    return found == counters.end() ? nullptr : &found->second;
}

// Gives the first row with that clear type, so a second row sharing it would never be announced.
template <class Row>
const Row* FindQuest(E::QuestClearType clearType)
{
    const auto rows = DataManager::GetDataEnumerable<Row>();
    const auto found = std::ranges::find(rows, clearType, &Row::clear_type);
    return found == rows.end() ? nullptr : &*found;
}

// The test is "at least", not "just reached", so the event is emitted again at each check while
// the counter stays at or above the target.
template <class Row>
void AnnounceIfReached(E::QuestType questType, const Row* quest, int counter)
{
    if (quest && counter >= quest->clear_value)
        PlayerEvents::Instance().questReached.Emit(questType, quest->index);
}

} // namespace

namespace Quest::Utility {

void Tracking(E::QuestClearType clear_type, int amount)
{
    // Adding to a claimed counter would lose its mark: -1 plus 1 is 0, which reads as an unclaimed
    // quest without progress. A clear type without a counter is skipped.
    if (int* daily = FindCounter(E::QuestType::Daily, clear_type); daily && *daily >= 0) {
        AddToCount(*daily, amount);
        ClearCheck(E::QuestType::Daily, clear_type);
    }
    if (int* repeat = FindCounter(E::QuestType::Repeat, clear_type)) {
        AddToCount(*repeat, amount);
        ClearCheck(E::QuestType::Repeat, clear_type);
    }
}

void GuideTracking(E::QuestClearType clear_type, int amount, bool isSetAmount)
{
    // Unlike Tracking, this creates a missing counter at 0, so progress made before a guide quest
    // becomes current is already there when its turn comes.
    int& counter = PlayerUtil::GetPlayerTracking().guideQuestDict[clear_type];
    if (isSetAmount)
        counter = amount;
    else
        AddToCount(counter, amount);
    PlayerEvents::Instance().guideProgressed.Emit();
    ClearCheck(E::QuestType::Guide, clear_type);
}

void ClearCheck(E::QuestType questType, E::QuestClearType clearType)
{
    const int* counter = FindCounter(questType, clearType);
    if (!counter)
        return;
    switch (questType) {
    case E::QuestType::Daily:
        // Leaves out claimed quests, whose counter is negative, and those without progress.
        if (*counter > 0)
            AnnounceIfReached(questType, FindQuest<QuestDailyInformation>(clearType), *counter);
        break;
    case E::QuestType::Repeat:
        AnnounceIfReached(questType, FindQuest<QuestRepeatInformation>(clearType), *counter);
        break;
    case E::QuestType::Guide:
        // Any counter may announce it: the banner asks CheckGuideClear before it shows a reward.
        AnnounceIfReached(questType, &GetCurrentGuideQuest(), *counter);
        break;
    }
}

E::QuestState CheckQuestState(E::QuestType questType, E::QuestClearType clear_type, int clear_value)
{
    const int* counter = FindCounter(questType, clear_type);
    // Guide quests have no state here; CheckGuideClear answers for the current one.
    if (!counter || questType == E::QuestType::Guide)
        return E::QuestState::UnComplete;
    // With a target of 5, a counter of 5 gives Reward, 3 gives UnComplete and the claimed marks -1
    // and -2 give Clear.
    if (*counter >= clear_value)
        return E::QuestState::Reward;
    const bool claimed = questType == E::QuestType::Daily && *counter < 0;
    return claimed ? E::QuestState::Clear : E::QuestState::UnComplete;
}

int GetAmount(E::QuestType questType, E::QuestClearType clear_type)
{
    // Indexing adds a counter of 0 when the guide has none, so this read can change the record.
    // The other types leave it alone, and a claimed daily quest gives its negative mark.
    if (questType == E::QuestType::Guide)
        return PlayerUtil::GetPlayerTracking().guideQuestDict[clear_type];
    const int* counter = FindCounter(questType, clear_type);
    return counter ? *counter : 0;
}

// The player's guide level is the key of the row. Raising the level therefore moves the guide on,
// and a reference taken earlier still names the old quest.
const QuestGuideInformation& GetCurrentGuideQuest()
{
    return DataManager::Require<QuestGuideInformation>(
        PlayerUtil::GetPlayerInformation().guide_quest_level);
}

bool CheckGuideClear()
{
    const QuestGuideInformation& quest = GetCurrentGuideQuest();
    const int* counter = FindCounter(E::QuestType::Guide, quest.clear_type);
    // A clear type that was never counted is not clear, whatever its target.
    return counter && *counter >= quest.clear_value;
}

} // namespace Quest::Utility
