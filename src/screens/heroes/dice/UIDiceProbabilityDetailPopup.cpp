#include "screens/heroes/dice/UIDiceProbabilityDetailPopup.h"

#include "core/ui/Kit.h"
#include "core/ui/UIAccordion.h"
#include "data/Tables.h"
#include "player/rules/DiceBoard.h"
#include "screens/heroes/dice/DiceLook.h"

using namespace ui::nodes;

namespace {

Node AbilityLine(const DiceAddStatInformation& row, float percent)
{
    return Row({.gap = theme::Gap},
        Label(Loc(Format("text_{0}_stat_min_max", row.stat), row.min_stat, row.max_stat),
            theme::Small.Sized(22))
            .Grow(),
        Label(Loc("ui_text_per", Format("{0:N2}", percent)),
            theme::Value.Colored(DiceLook::TextColor(row.rarity))));
}

} // namespace

Node UIDiceProbabilityItem::Layout()
{
    const float percent = Dice::Utility::GetWeight(rarity) / 100;
    const auto rows = Dice::Utility::GetRows(rarity);
    std::vector<Node> lines;
    for (const DiceAddStatInformation* row : rows)
        lines.push_back(AbilityLine(*row, percent / static_cast<float>(rows.size())));

    const std::string share = Format(percent == std::round(percent) ? "{0:N0}" : "{0:N2}", percent);
    return Accordion(openCloseButton,
        Row(Image(DiceLook::Icon(rarity)).Size(52), Spacer(),
            Label(Loc("ui_text_per", share), theme::Heading.Colored(DiceLook::TextColor(rarity)))),
        Node::Many(std::move(lines)))
        .With<UIAccordion>([](UIAccordion& block) { block.SetOpen(true); });
}

void UIDiceProbabilityDetailPopup::Open()
{
    UIManager::Open<UIDiceProbabilityDetailPopup>();
}

Node UIDiceProbabilityDetailPopup::Layout()
{
    constexpr int best = static_cast<int>(E::DiceRarity::SS);
    const auto block = [](int index) {
        return Embed<UIDiceProbabilityItem>(static_cast<E::DiceRarity>(best - index));
    };
    return Dialog(Loc("ui_text_dice_odds_title"), {.height = 1040},
        Scroll({.gap = theme::Gap}, Each(best + 1, block)).Named("contents"));
}
