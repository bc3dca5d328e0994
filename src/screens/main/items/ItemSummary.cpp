/*
 * Fills an item's tile, name and description from its row in the item table, with the name colored
 * by the rarity passed in.
 */
#include "screens/main/items/ItemSummary.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "widgets/UIItem.h"

using namespace ui::nodes;

Node ItemSummary::Layout()
{
    constexpr float tileSide = 136;
    return Row({.style = theme::Well, .pad = 16, .gap = theme::Margin}, Embed(item, tileSide),
        Column(
            {.grow = 1, .gap = 8}, Label(nameText, theme::Heading), Label(descText, theme::Body)));
}

void ItemSummary::Show(const S::ItemStruct& shown)
{
    const auto& row = DataManager::Require<ItemInformation>(shown.value);
    item->Initialize(shown.value, shown.amount, shown.rarity);
    // Follows the tile's Initialize, which was given the amount. Callers that want no number pass
    // 0.
    if (shown.amount == 0)
        item->SetText("");
    nameText->SetText(Loc(row.item_name_locale_id));
    nameText->SetColor(theme::RarityColor(shown.rarity));
    descText->SetText(Loc(row.item_desc_locale_id));
}
