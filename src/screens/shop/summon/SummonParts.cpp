/*
 * Builds the pieces the summon pages share and fills them in afterwards. Each layout keeps
 * references to the nodes that change, and the show and refresh methods write into those, so the
 * layout has to be built first. Prices and levels are asked for again on each call.
 */
#include "screens/shop/summon/SummonParts.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/rules/SummonPulls.h"
#include "widgets/Counters.h"
#include "widgets/UIItem.h"
#include "widgets/UINeedCurrency.h"

using namespace ui::nodes;
using Summon::Utility::SummonAmounts;

Node SummonButtons::Layout()
{
    // Callers may pass fewer marks than buttons, or none; the padding with empty nodes keeps
    // marks[i] in range.
    marks.resize(SummonAmounts.size());
    std::vector<Node> buttons;
    for (std::size_t i = 0; i < SummonAmounts.size(); ++i)
        buttons.push_back(CostButton(needCurrencys, theme::Yellow,
            Loc("ui_text_summon_times", SummonAmounts[i]), onClick(static_cast<int>(i)))
                .Children({marks[i]}));
    return Grid(std::ssize(SummonAmounts), {.gap = theme::Gap}, Node::Many(std::move(buttons)));
}

void SummonButtons::ShowPrices(E::SummonType type)
{
    // Walks the amounts in Layout's order, so slot 1 gets the price of the second button. The
    // index moves on only after both calls have used the same slot.
    int button = 0;
    for (const int count : SummonAmounts) {
        const Summon::Utility::Price price = Summon::Utility::GetPrice(type, count);
        needCurrencys[button]->Initialize(price.currency, price.amount);
        needCurrencys[button++]->SetAffordable(price.affordable);
    }
}

Node HeroSummonGauge::Layout()
{
    return Column({.gap = 8},
        Row({.gap = 8}, Label(heroSummonLevelText, theme::Heading).Grow(), beside),
        Bar(heroSummonLevelFill, theme::PurpleBar));
}

void HeroSummonGauge::Refresh()
{
    const PlayerSummonInformation& summons = PlayerUtil::GetPlayerSummon();
    const int exp = summons.hero_summon_level_exp;
    const int need =
        DataManager::Require<GachaCharInformation>(summons.hero_summon_level).gacha_char_lvup_value;
    heroSummonLevelText->SetText(Loc("ui_text_hero_summon_level", summons.hero_summon_level));
    ShowCount(*heroSummonLevelFill, exp, need);
    // Nothing left to earn means the top level. This follows ShowCount so that Max is the text
    // that stays.
    if (need <= 0)
        heroSummonLevelFill->SetText("Max");
}

Node ClaimableReward::Layout()
{
    const Node face = Stack(Rays(side * 2).As(glow), Embed(rewardItem, side),
        Stack({.style = theme::Cover}).Fill().Alpha(0.6f).As(rewardDimmed),
        Badge(Loc("ui_text_summon_claim"))
            .At(Anchor::Top, {0, -16})
            .Animated(Motion::Pulse)
            .As(rewardGetIcon));
    return Button(theme::Bare, face, onClick);
}

void ClaimableReward::Show(const S::ItemStruct& item, bool canClaim)
{
    rewardItem->ShowItem(item);
    // A reward already taken looks like one not yet reached, so a caller that must tell them apart
    // adds its own mark.
    glow->SetActive(canClaim);
    rewardGetIcon->SetActive(canClaim);
    rewardDimmed->SetActive(!canClaim);
}

Node ui::nodes::RatesButton(Handler onClick)
{
    return Button(theme::Blue.Small(), Loc("ui_text_summon_rates"), std::move(onClick));
}
