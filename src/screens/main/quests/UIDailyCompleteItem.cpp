/*
 * Draws one chest of the daily bar and answers its taps. Refresh turns the step's state into
 * marks, and a tap on a due chest goes to the page, which claims every due step and refreshes all
 * the chests.
 */
#include "screens/main/quests/UIDailyCompleteItem.h"

#include "core/ui/Kit.h"
#include "player/rules/DailyQuests.h"
#include "screens/main/quests/QuestDailyPage.h"
#include "screens/main/quests/QuestParts.h"
#include "widgets/ClaimedMark.h"
#include "widgets/WidgetEvents.h"

using namespace ui::nodes;

UIDailyCompleteItem::UIDailyCompleteItem(int index, QuestDailyPage* page)
    : UIInventoryItem(QuestParts::TileSide), index(index), page(page)
{
}

Node UIDailyCompleteItem::Layout()
{
    return Button(theme::Bare, Face(), UI_CLICK(OnClick_Action))
        .Children({Stack({.style = theme::Cover}).Fill().Alpha(0.6f).Untouchable().As(dimmedImage),
            ClaimedMark().As(checkImage),
            Image("UI/lock").Size(32).At(Anchor::TopRight, {8, -8}).As(lockImage),
            RedDot().As(redNoti)});
}

void UIDailyCompleteItem::Refresh()
{
    // Each state has its own look: claimed shows the check, not yet reached is dimmed and locked,
    // and due has the red dot and wiggles.
    const E::QuestState state = DailyQuests::GetStepState(index);
    InitializeReward(DailyQuests::GetStepChest(index));
    checkImage->SetActive(state == E::QuestState::Clear);
    dimmedImage->SetActive(state == E::QuestState::UnComplete);
    lockImage->SetActive(state == E::QuestState::UnComplete);
    redNoti->SetActive(state == E::QuestState::Reward);
    icon->motion = state == E::QuestState::Reward ? Motion::Wiggle : Motion::None;
}

void UIDailyCompleteItem::OnClick_Action()
{
    QuestParts::PlayClaimSounds();
    // The state is read afresh at the tap. A chest already claimed matches neither case and only
    // makes the sound.
    const E::QuestState state = DailyQuests::GetStepState(index);
    if (state == E::QuestState::Reward) {
        page->OnClick_GetAllCompleteReward();
    } else if (state == E::QuestState::UnComplete) {
        WidgetEvents::Instance().itemDetailRequested.Emit(itemStruct);
    }
}
