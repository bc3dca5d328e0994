/*
 * Gathers a card for each timed buff and the bonus card below them. The popup holds no buff state:
 * it subscribes to the one-second timer and has each card reread the player's records, and a card
 * that changes a buff can call the same Refresh.
 */
#include "screens/main/buffs/UIAdsBuffPopup.h"

#include "core/ui/Kit.h"
#include "data/tables/GlobalTables.h"
#include "screens/main/buffs/UIAdsBuffDescriptionPopup.h"
#include "screens/main/buffs/UIBonusBuffSlotItem.h"
#include "screens/main/buffs/UIBuffSlotItem.h"
#include "server/time/UTCTimer.h"

using namespace ui::nodes;

void UIAdsBuffPopup::Open()
{
    UIManager::Open<UIAdsBuffPopup>();
}

Node UIAdsBuffPopup::Layout()
{
    std::vector<Node> cards;
    // Each card is given its buff type here and keeps it.
    for (const E::AdsBuffType type : E::Values<E::AdsBuffType>())
        cards.push_back(Embed(slots, type));
    const int minutes = Utility::GetGlobalSettingInt("ads_buff_time");
    return Dialog(Loc("ui_text_ads_buff_desc"), {.width = 672},
        Row({.pad = {8, 0, 0, 0}, .gap = theme::Gap},
            Label(Loc("ui_text_buff_hint", minutes), theme::Muted.Sized(22)).Grow(),
            IconButton(theme::Blue, "UI/help", UI_CLICK(OnClick_Detail))),
        Grid(2, {.gap = theme::Gap}, Node::Many(cards)), Embed(bonus));
}

void UIAdsBuffPopup::Initialize()
{
    // Comes before the first Refresh, as it sets the stat of a buff at its top level before the
    // cards are drawn.
    for (const Ref<UIBuffSlotItem>& slot : slots)
        slot->Initialize();
    // Keeps the remaining times counting down while the popup is open.
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIAdsBuffPopup::Refresh);
    Refresh();
}

void UIAdsBuffPopup::Refresh()
{
    for (const Ref<UIBuffSlotItem>& slot : slots)
        slot->Refresh();
    bonus->Refresh();
}

void UIAdsBuffPopup::OnClick_Detail()
{
    PlayClickSound();
    UIAdsBuffDescriptionPopup::Open();
}
