/*
 * Gives the buff cards their shared look and spreads a changed buff to the rest of the game. The
 * cards' own refreshes decide what is working and how far it has come; the helpers here only draw
 * it.
 */
#include "screens/main/buffs/BuffCard.h"

#include "battle/managers/CharacterManager.h"
#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "screens/main/menu/UIPlayerInformation.h"
#include "widgets/Counters.h"

using namespace ui::nodes;

void ApplyAdsBuffs()
{
    if (auto* bar = UIManager::Instance().GetUI<UIPlayerInformation>())
        bar->AdsBuffRefresh();
    RedNotiManager::Instance().CheckAdsBuff();
    // Stats are recomputed only if the character manager already exists.
    if (CharacterManager::HasInstance())
        CharacterManager::Instance().AllCharacterStatRefresh();
}

Node BuffCard::Emblem(const std::string& name)
{
    return Stack(Rays(190).As(rays), Image("AdsBuff/ui_icon_buff_" + name).Size(104).As(icon));
}

void BuffCard::ShowWorking(bool working)
{
    bg->SetStyle(working ? theme::Selected : theme::Well);
    rays->SetActive(working);
    icon->motion = working ? Motion::Bob : Motion::None;
}

void BuffCard::ShowProgress(int progress, int needed, bool isMax)
{
    // At the top level there is no next goal, so 0 is passed as the target. MAX is set afterwards
    // so that it is the last text given to the bar.
    ShowCount(*fill, progress, isMax ? 0 : needed);
    if (isMax)
        fill->SetText("MAX");
}

void BuffCard::Celebrate()
{
    icon->Punch(0.4f);
    levelText->Punch();
}
