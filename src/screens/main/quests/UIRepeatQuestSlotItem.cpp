/*
 * Shows one repeat quest, whose progress may cover its target several times over. Awake sets what
 * stays the same, Refresh redraws what follows progress, and a claim goes through QuestParts
 * before the row is redrawn.
 */
#include "screens/main/quests/UIRepeatQuestSlotItem.h"

#include "battle/managers/EnemyManager.h"
#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/QuestRewards.h"
#include "player/rules/QuestUtility.h"
#include "screens/main/quests/QuestParts.h"
#include "widgets/Counters.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

Node UIRepeatQuestSlotItem::Layout()
{
    // The tag overlaps the button's corner, so it is made untouchable to let taps through to the
    // button.
    const Node times = Stack({.style = theme::Tag}, Label(cumulativeText, theme::Small))
                           .At(Anchor::TopLeft, {-8, -16})
                           .Untouchable();
    return Row({.style = theme::Well, .pad = 12, .gap = theme::Gap},
        Embed(item, QuestParts::TileSide, UIInventoryItem::Tap::SimpleDetail),
        QuestParts::Goal(descText, fill),
        Button(rewardButton, theme::Green.Small(), Loc("ui_text_claim"), UI_CLICK(OnClick_Reward))
            .Size(QuestParts::ButtonSize.x, QuestParts::ButtonSize.y)
            .Children({times.As(cumulativeGO), RedDot().As(redNoti)}));
}

void UIRepeatQuestSlotItem::Awake()
{
    View::Awake();
    item->InitializeReward(Quest::Utility::GetReward(E::QuestType::Repeat, quest.index));
    descText->SetText(Loc(quest.quest_repet_desc_id, quest.clear_value));
    if (quest.clear_type == E::QuestClearType::monster_kill) {
        // Refresh covers only this row, so the red dot outside it is checked separately after each
        // kill.
        EnemyManager::Instance().EnemyDeathEvent.Subscribe(this, [this] {
            Refresh();
            RedNotiManager::Instance().CheckRepeatQuest();
        });
    }
}

void UIRepeatQuestSlotItem::Refresh()
{
    const int progress = Quest::Utility::GetAmount(E::QuestType::Repeat, quest.clear_type);
    // Whole targets met so far: a progress of 250 with a target of 100 gives 2. A target of zero
    // gives 0 and avoids dividing by it.
    const int times = quest.clear_value > 0 ? progress / quest.clear_value : 0;
    ShowProgress(*fill, progress, quest.clear_value);
    // The tag appears from the second time on; a single one is told by the button alone.
    cumulativeGO->SetActive(times > 1);
    cumulativeText->SetText(Loc("ui_text_cumulative_format", times));

    const bool canClaim = Quest::Utility::CanClaim(E::QuestType::Repeat, quest.index);
    rewardButton->SetState(canClaim);
    redNoti->SetActive(canClaim);
}

void UIRepeatQuestSlotItem::OnClick_Reward()
{
    QuestParts::PlayClaimSounds();
    // Claim may return nothing, and then neither the popup nor the save follows. The row is
    // refreshed in both cases.
    if (const auto reward = Quest::Utility::Claim(E::QuestType::Repeat, quest.index))
        QuestParts::FinishClaim({*reward});
    Refresh();
}
