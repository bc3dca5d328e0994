/*
 * Holds what the quest pages share: the goal column, the claim sounds and the steps that follow a
 * claim.
 */
#include "screens/main/quests/QuestParts.h"

#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/guide/UIQuest.h"
#include "server/BackendManager.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

namespace QuestParts {

Node Goal(ui::Field<ui::Label>& descText, ui::Field<ui::Bar>& fill)
{
    return Column({.grow = 1, .gap = 8}, Label(descText, theme::Value), Bar(fill, theme::BlueBar));
}

void PlayClaimSounds()
{
    PlayClickSound();
    SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
}

void FinishClaim(const std::vector<S::ItemStruct>& granted)
{
    // An empty claim opens no popup and causes no save, so callers may pass on any result
    // unchecked.
    if (granted.empty())
        return;
    UIRewardPopup::Open(granted);
    RedNotiManager::Instance().CheckDailyQuest();
    RedNotiManager::Instance().CheckRepeatQuest();
    // The banner may not be open, and then there is nothing to redraw.
    if (auto* banner = UIManager::Instance().GetUI<UIQuest>())
        banner->Refresh();
    BackendManager::Instance().Sync();
}

} // namespace QuestParts
