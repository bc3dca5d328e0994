/*
 * Shows one ceiling reward of a banner and lets the player claim it. Its state is not stored:
 * drawing and claiming both look the reward up again by banner and position, so a Refresh after a
 * claim shows the new state.
 */
#include "screens/shop/summon/pages/UIPickupSummonRewardPointItem.h"

#include "core/ui/Kit.h"
#include "player/rules/SummonRewards.h"
#include "screens/shop/summon/SummonParts.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;
using Summon::Utility::CeilingReward;

Node UIPickupSummonRewardPointItem::Layout()
{
    constexpr float side = 80;
    return Row({.gap = 8, .align = Align::End, .justify = Justify::End},
        Label(pointText, theme::Value),
        Stack(Embed(reward, UI_CLICK(OnClick_GetReward), side),
            Image("UI/check").Size(52).At(Anchor::Center).As(check),
            Image("UI/lock").Size(28).At(Anchor::TopRight, {6, -6}).As(lockGO)));
}

CeilingReward UIPickupSummonRewardPointItem::GetReward() const
{
    return Summon::Utility::GetCeilingRewards(pickupGachaIndex).at(position);
}

void UIPickupSummonRewardPointItem::Refresh()
{
    using enum CeilingReward::State;
    const auto [point, item, state] = GetReward();
    // One state lights one sign: Reward the glow, Clear the check, UnClear the lock. The last two
    // both leave the reward dimmed.
    reward->Show(item, state == Reward);
    check->SetActive(state == Clear);
    lockGO->SetActive(state == UnClear);
    pointText->SetText(std::to_string(point));
    pointText->SetColor(state == UnClear ? theme::color::Muted : theme::color::Accent);
}

void UIPickupSummonRewardPointItem::OnClick_GetReward()
{
    // The claim is keyed by the point's number, not by its position in the row.
    const auto item = Summon::Utility::ClaimCeilingReward(pickupGachaIndex, GetReward().point);
    if (!item)
        return;
    PlayClickSound();
    UIRewardPopup::Open({*item});
    Refresh();
}
