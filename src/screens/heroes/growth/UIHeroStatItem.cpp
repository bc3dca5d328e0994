/*
 * Shows one stat of a hero as icon, name and value. The stat type given at construction fixes the
 * icon and name in the layout, so Initialize only has to replace the value and can be called again
 * whenever the stats change.
 */
#include "screens/heroes/growth/UIHeroStatItem.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/rules/CommonGrowthUtility.h"
#include "player/rules/HeroStats.h"

using namespace ui::nodes;

namespace {

// Picks the field that belongs to the stat type and its format. Critical values are already in
// percent and are not multiplied: 12.5 becomes "12.50%". A type without a case gives an empty
// text, which leaves the name with no value beside it.
std::string ValueText(const HeroStats& stats, E::StatType statType)
{
    using CommonGrowth::Utility::ToUnit;
    using ExtensionContainer::ToShortString;
    switch (statType) {
    case E::StatType::atk:
        return ToShortString(stats.stat.attack);
    case E::StatType::atk_speed:
        return ToUnit(statType, stats.attack_speed);
    case E::StatType::atk_range:
        return ToUnit(statType, stats.attack_range);
    case E::StatType::hp:
        return ToShortString(stats.stat.hp);
    case E::StatType::def:
        return ToShortString(stats.stat.defence);
    case E::StatType::crit_chance:
        return Format("{0:F2}%", stats.stat.critical_chance);
    case E::StatType::crit_dmg:
        return Format("{0:F2}%", stats.stat.critical_damage);
    default:
        return {};
    }
}

} // namespace

Node UIHeroStatItem::Layout()
{
    return Row({.style = theme::Card, .height = 52, .pad = {12, 4}, .gap = 8},
        Image(Format("Growth/ui_icon_{0}", statType)).Size(36),
        Label(nameText, Loc(Format("text_{0}", statType)), theme::Small).Grow(),
        Label(statValueText, theme::Gain));
}

void UIHeroStatItem::Initialize(const HeroStats& stats)
{
    statValueText->SetText(ValueText(stats, statType));
}
