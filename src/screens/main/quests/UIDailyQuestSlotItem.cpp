/*
 * Shows one daily quest with its progress, its reward and a second reward for watching an
 * advertisement. GetStanding reduces the quest's state to one value, which picks the visible
 * buttons here and the row's place in the page's Sort. Both claims end by refreshing and sorting
 * the page, since they change more than this row.
 */
#include "screens/main/quests/UIDailyQuestSlotItem.h"

#include "battle/managers/EnemyManager.h"
#include "core/ui/Kit.h"
#include "player/rules/DailyQuests.h"
#include "player/rules/QuestRewards.h"
#include "player/rules/QuestUtility.h"
#include "screens/main/quests/QuestDailyPage.h"
#include "screens/main/quests/QuestParts.h"
#include "screens/navigation/Goto.h"
#include "server/ads/AdsManager.h"
#include "server/time/UTCTimer.h"
#include "widgets/ClaimedMark.h"
#include "widgets/Counters.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;
using QuestParts::ButtonSize;
using QuestParts::TileSide;

Node UIDailyQuestSlotItem::Layout()
{
    // The two buttons and the claimed label share one spot; Refresh decides which of them shows.
    const Node actions = Stack({.width = ButtonSize.x, .height = ButtonSize.y},
        Button(rewardButton, theme::Green.Small(), Loc("ui_text_claim"), UI_CLICK(OnClick_Reward))
            .Children({RedDot().As(rewardRedNoti)}),
        Button(gotoButton, theme::Blue.Small(), Loc("ui_text_quest_go"), UI_CLICK(OnClick_Goto)),
        Label(Loc("ui_text_quest_claimed"), theme::Muted.Sized(24)).At(Anchor::Center).As(dimmed));
    return Row({.style = theme::Well, .pad = 12, .gap = theme::Gap},
        Stack(Embed(rewardItem, TileSide, UIInventoryItem::Tap::SimpleDetail),
            ClaimedMark().As(rewardItemCheck)),
        QuestParts::Goal(descText, fill).As(goal), actions, AdRewardButton());
}

Node UIDailyQuestSlotItem::AdRewardButton()
{
    return Button(theme::Bare, Embed(adRewardItem, TileSide), UI_CLICK(OnClick_AdReward))
        .Children({Image("Lobby/ui_icon_ads").Size(40).At(Anchor::TopLeft, {-6, -10}),
            ClaimedMark().As(adRewardItemCheck), RedDot().As(adRewardRedNoti)});
}

// The rewards and the text are set once, as they do not follow progress. A kill redraws only this
// row, while play time redraws the whole page every second.
void UIDailyQuestSlotItem::Awake()
{
    View::Awake();
    rewardItem->InitializeReward(Quest::Utility::GetReward(E::QuestType::Daily, quest.index));
    adRewardItem->InitializeReward(DailyQuests::GetAdReward(quest));
    descText->SetText(Loc(quest.quest_desc_loc_id, quest.clear_value));

    // These two advance while the list is being read.
    if (quest.clear_type == E::QuestClearType::monster_kill)
        EnemyManager::Instance().EnemyDeathEvent.Subscribe(this, &UIDailyQuestSlotItem::Refresh);
    else if (quest.clear_type == E::QuestClearType::play_min)
        UTCTimer::Instance().onSecondsAction.Subscribe(this, [this] { page->Refresh(); });
}

UIDailyQuestSlotItem::Standing UIDailyQuestSlotItem::GetStanding() const
{
    switch (DailyQuests::GetState(quest)) {
    case E::QuestState::Reward:
        return Standing::Claimable;
    case E::QuestState::UnComplete:
        return Standing::UnderWay;
    default:
        // Reached once the main reward is claimed. The row then stays high in the list while the
        // advertisement's reward is left, and drops to the end after it.
        return DailyQuests::CanClaimAdReward(quest) ? Standing::AdRewardLeft : Standing::Finished;
    }
}

void UIDailyQuestSlotItem::Refresh()
{
    constexpr float faded = 0.45f;
    const Standing standing = GetStanding();
    const int counter = Quest::Utility::GetAmount(E::QuestType::Daily, quest.clear_type);
    // A negative counter marks a claimed quest and is no amount to show. The bar is then drawn
    // full: with a target of 30 and a counter of -1 it gets 30 of 30.
    const bool isClaimed = counter < 0;
    ShowProgress(*fill, isClaimed ? quest.clear_value : counter, quest.clear_value);
    goal->alpha = isClaimed ? faded : 1;
    dimmed->SetActive(isClaimed);
    rewardItemCheck->SetActive(isClaimed);
    rewardButton->SetActive(standing == Standing::Claimable);
    gotoButton->SetActive(standing == Standing::UnderWay);
    // The second reward stays faded until the quest's target is met.
    adRewardItem->alpha = standing == Standing::UnderWay ? faded : 1;
    adRewardRedNoti->SetActive(standing == Standing::Claimable);
    adRewardItemCheck->SetActive(standing == Standing::Finished);
}

void UIDailyQuestSlotItem::OnClick_Reward()
{
    QuestParts::PlayClaimSounds();
    QuestParts::FinishClaim(DailyQuests::Claim(quest));
    page->Refresh();
    page->Sort();
}

void UIDailyQuestSlotItem::OnClick_AdReward()
{
    QuestParts::PlayClaimSounds();
    // The button is there in every standing, so a tap that comes too early or after the claim
    // stops here.
    if (!DailyQuests::CanClaimAdReward(quest))
        return;
    // The advertisement may outlast the popup, so the callback does not capture the row. It holds
    // the table's record by reference and the page by Ref: the reward is granted either way, and
    // only the redrawing is skipped when the page is gone.
    AdsManager::Instance().ShowRewardAd([&quest = quest, page = Ref<QuestDailyPage>(page)] {
        QuestParts::FinishClaim(DailyQuests::ClaimAdReward(quest));
        if (page) {
            page->Refresh();
            page->Sort();
        }
    });
}

void UIDailyQuestSlotItem::OnClick_Goto()
{
    PlayClickSound();
    Utility::Goto(quest.goto_type, false, descText->GetText());
}
