/*
 * Chooses at most one tag and one value badge from a product's label texts and looks up their
 * sprites. Both choices go through FirstPresent, which ranks by the given order and not by the
 * order of the product's labels.
 */
#include "player/rules/ShopLabels.h"

#include "core/resources/AtlasContainer.h"
#include "engine/base/Format.h"

namespace Shop::Utility {
namespace {

using enum E::ShopLabelType;

E::ShopLabelType FirstPresent(
    const std::vector<std::string>& labels, std::initializer_list<E::ShopLabelType> byPriority)
{
    // The outer loop runs over the priorities, so a product labelled "sale" and then "hot" gets
    // hot. Texts that match no listed type are ignored, and none means that nothing matched.
    for (const E::ShopLabelType type : byPriority) {
        if (std::ranges::find(labels, E::ToString(type)) != labels.end())
            return type;
    }
    return none;
}

} // namespace

E::ShopLabelType GetLabel(const std::vector<std::string>& labels)
{
    return FirstPresent(labels, {E::ShopLabelType::free, hot, sale});
}

E::ShopLabelType GetValuableLabel(const std::vector<std::string>& labels)
{
    // The order is a ranking and not a numeric one: valuable_15 wins over both valuable_5 and
    // valuable_10.
    return FirstPresent(labels, {valuable_2, valuable_15, valuable_5, valuable_10});
}

LabelImages GetLabelImage(const std::vector<std::string>& labels)
{
    LabelImages images;
    // The label becomes part of the sprite's name, so each type that GetLabel can return needs a
    // sprite named to match.
    if (const auto tag = GetLabel(labels); tag != none)
        images.tag = ::Utility::GetSprite(E::AtlasType::Shop, Format("ui_icon_{0}_tag", tag));
    if (const auto badge = GetValuableLabel(labels); badge != none) {
        // The badge has only two looks: valuable_2 and valuable_5 are green, valuable_15 and
        // valuable_10 red.
        const bool modest = badge == valuable_2 || badge == valuable_5;
        images.badge = ::Utility::GetSprite(
            E::AtlasType::Shop, modest ? "ui_icon_shop_sale_green" : "ui_icon_shop_sale_red");
    }
    return images;
}

} // namespace Shop::Utility
