/*
 * Offers the normal and the rare equipment summon on one page. One builder makes both halves, and
 * isNormal travels through the handlers to pick the ticket, the mileage and the pull. Refresh
 * rewrites both halves from the wallet and the summon rules. A pull is only checked here and then
 * handed to the result popup.
 */
#include "screens/shop/summon/pages/UISummonEquipmentPage.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/SummonPulls.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/SummonUtility.h"
#include "screens/shop/summon/SummonParts.h"
#include "screens/shop/summon/rates/UISummonProbabilityPopup.h"
#include "screens/shop/summon/results/UIEquipSummonRewardPopup.h"
#include "widgets/Counters.h"
#include "widgets/RedpointNode.h"
#include "widgets/UIRewardPopup.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;
using Summon::Utility::GetEquipSummonType;

Node UISummonEquipmentPage::Layout()
{
    using enum E::RedNotiType;
    // One mark per button, in the order of the pull amounts; the middle one also carries the
    // tutorial hand.
    const std::vector<Node> normalMarks{RedPoint({EquipmenetSummonNormal1}),
        Node::Many({RedPoint({EquipmenetSummonNormal10}),
            TutorialPointer({E::TutorialNavigationType::equip_normal_10})}),
        RedPoint({EquipmenetSummonNormal30})};
    const std::vector<Node> rareMarks{RedPoint({EquipmenetSummonRare1}),
        RedPoint({EquipmenetSummonRare10}), RedPoint({EquipmenetSummonRare30})};
    const auto normalPull = [this](int i) { return UI_CLICK(OnClick_Normal_Summon, i); };
    const auto rarePull = [this](int i) { return UI_CLICK(OnClick_RareSummon, i); };
    // Normal has to come first: the UI arrays hold the halves in this order, and RefreshHalf reads
    // slot 0 as normal.
    return Column({.gap = theme::Gap}, Half(true, Embed(summonButtons, normalPull, normalMarks)),
        Half(false, Embed(summonButtons, rarePull, rareMarks)));
}

Node UISummonEquipmentPage::Half(bool isNormal, Node buttons)
{
    const E::Rarity kind = isNormal ? E::Rarity::normal : E::Rarity::rare;
    // Only the currency of the price is used, to show the balance of the ticket this half takes.
    const auto ticket = Summon::Utility::GetPrice(GetEquipSummonType(isNormal), 1).currency;
    const Node banner =
        Stack({.height = 244}, Image(Format("Summon/summon_equip_{0}", kind)).Fill(),
            Label(Loc(Format("ui_text_summon_equip_{0}", kind)), theme::Title.Wrapped().Left())
                .Width(320)
                .At(Anchor::TopLeft, {20, 16}),
            Row({.gap = 8}, Balance(ticket, ticketText),
                RatesButton(UI_CLICK(OnClick_PercentPopupOpen, isNormal)))
                .At(Anchor::BottomLeft, {14, -14}));
    const Node mileage = Row({.pad = {6, 0}, .gap = 16},
        Column({.grow = 1, .gap = 6}, Label(Loc("ui_text_summon_mileage"), theme::Value),
            Bar(mileageFill, theme::GreenBar)),
        Embed(mileageReward, UI_CLICK(OnClick_RewardGet, isNormal), 84.f));
    return Column({.style = theme::Card, .grow = 1, .pad = 14, .justify = Justify::Between}, banner,
        mileage, std::move(buttons));
}

void UISummonEquipmentPage::Refresh()
{
    // Brings the equipment red dots up to date along with the numbers, also after a mileage claim.
    RedNotiManager::Instance().CheckEquipementSummon();
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    RefreshHalf(true, wallet.gacha_equip_normal_ticket);
    RefreshHalf(false, wallet.gacha_equip_rare_ticket);
}

void UISummonEquipmentPage::RefreshHalf(bool isNormal, int tickets)
{
    using namespace Summon::Utility;
    const int half = isNormal ? 0 : 1;
    const int mileage = GetMileage(isNormal);
    const int goal = GetEquipSummon(isNormal).mileage_max;
    ticketText[half]->SetText(ExtensionContainer::ToShortString(tickets));
    ShowCount(*mileageFill[half], mileage, goal);
    mileageReward[half]->Show(GetMileageReward(isNormal), CanClaimMileageReward(isNormal));
    summonButtons[half]->ShowPrices(GetEquipSummonType(isNormal));
}

void UISummonEquipmentPage::Pull(int index, bool isNormal)
{
    PlayClickSound();
    // Turns the button's position into a count: index 1 is the button for 10 pulls.
    const int count = Summon::Utility::GetSummonAmount(index);
    // Opens nothing when the check fails. The popup gets the count and the kind, not a result.
    if (Summon::Utility::CheckCanEquipSummon(count, isNormal))
        UIEquipSummonRewardPopup::Open(count, isNormal);
}

void UISummonEquipmentPage::OnClick_PercentPopupOpen(bool isNormal)
{
    PlayClickSound();
    // Both level arguments are fixed at 1 here, where the hero pages pass the player's level and
    // the last one in the table.
    UISummonProbabilityPopup::Open(GetEquipSummonType(isNormal), 1, 1);
}

void UISummonEquipmentPage::OnClick_RewardGet(bool isNormal)
{
    // No value means nothing was claimed; the tap then makes no sound and leaves the page as it
    // is.
    const auto reward = Summon::Utility::ClaimMileageReward(isNormal);
    if (!reward)
        return;
    PlayClickSound();
    UIRewardPopup::Open({*reward});
    Refresh();
}
