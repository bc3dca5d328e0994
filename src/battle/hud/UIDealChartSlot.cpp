/*
 * Shows one hero's rank, damage and share of the best damage, and switches that hero's attack zone
 * on the field. The chart calls Refresh, which copies the hero's total into lastDeal; the chart
 * then sorts by that copy and writes the new rank back. The zone is a pooled object that the row
 * holds while it is shown.
 */
#include "battle/hud/UIDealChartSlot.h"

#include "battle/heroes/BaseCharacter.h"
#include "battle/hud/Gauge.h"
#include "core/resources/AtlasContainer.h"
#include "core/resources/PoolManager.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/tables/HeroTables.h"

using namespace ui::nodes;

namespace {

Color RankColor(int rank)
{
    constexpr Color Medals[] = {Color::Hex(0xffe40e), Color::Hex(0xb6def1), Color::Hex(0xedbf84)};
    // Ranks count from 1, so rank 3 takes Medals[2]. Rank 4 and beyond, or anything below 1, falls
    // back to grey.
    return rank >= 1 && rank <= std::ssize(Medals) ? Medals[rank - 1] : Color::Hex(0xbdbdbd);
}

} // namespace

UIDealChartSlot::UIDealChartSlot(BaseCharacter& owner, int rank) : owner(owner), rank(rank) {}

Node UIDealChartSlot::Layout()
{
    ui::Style tile = theme::Rarity(owner->GetCharacterData().rarity);
    tile.radius = 12;
    tile.outline = 2;
    const Node portrait =
        Stack({.style = tile, .width = 46, .height = 46, .pad = 2}, Image(icon)).Clipped();
    return Row({.height = 52, .gap = 3}, Label(rankText, theme::Value.Centered()).Width(16),
        portrait,
        Column({.grow = 1}, Label(dealText, theme::Small).Margin({4, 0, 0, 0}),
            Bar(dealFillImage, theme::YellowBar).Height(18)),
        Button(theme::Bare, Image(AttackRangeButton).Size(40), UI_CLICK(OnClick_AttackRange)));
}

void UIDealChartSlot::Awake()
{
    View::Awake();
    icon->SetSprite(
        Utility::GetSprite(E::AtlasType::UnitCard, owner->GetCharacterData().inven_card_name));
    // No zone is out yet; the call is here to give the button its "off" picture, which Layout
    // leaves unset.
    ShowAttackZone(false);
    ShowDeal(0);
}

void UIDealChartSlot::Refresh(const BigInt& bestDeal)
{
    // The copy is kept so that the bar, the text and the chart's sort agree even if the hero deals
    // more damage in between.
    lastDeal = owner->GetTotalDeal();
    ShowDeal(bestDeal);
}

void UIDealChartSlot::ShowDeal(const BigInt& bestDeal)
{
    dealText->SetText(ExtensionContainer::ToShortString(lastDeal));
    dealFillImage->SetValue(Gauge::Fill(lastDeal, bestDeal));
    ShowRank();
}

void UIDealChartSlot::ShowRank()
{
    rankText->SetText(std::to_string(rank));
    rankText->SetColor(RankColor(rank));
}

void UIDealChartSlot::OnClick_AttackRange()
{
    PlayClickSound();
    // Whether a zone is held is the on/off state itself, so there is no separate flag to keep in
    // step.
    ShowAttackZone(!attackZone);
}

void UIDealChartSlot::ShowAttackZone(bool show)
{
    AttackRangeButton->SetSprite(
        show ? "Lobby/ui_button_deal_chart_range_on" : "Lobby/ui_button_deal_chart_range_off");
    // The old zone is given up before another is spawned, so showing twice in a row still leaves
    // one out. The exchange clears the reference, so the row can't go on scaling an object that is
    // back in the pool.
    PoolManager::Instance().Despawn(std::exchange(attackZone, nullptr));
    if (show)
        attackZone = PoolManager::Instance().Spawn("atk_zone_individual");
    RefreshAttackZone();
}

void UIDealChartSlot::RefreshAttackZone()
{
    // The chart calls this for all rows when hero stats change, so a row with no zone out has
    // nothing to do. The zone's scale is the attack range itself.
    if (attackZone)
        attackZone->SetLocalScale(owner->GetAttackRange());
}
