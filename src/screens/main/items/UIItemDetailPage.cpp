/*
 * Shows an item's summary and, where the item has details, a button that opens its odds.
 * Initialize keeps the item's key, which the button's handler uses later.
 */
#include "screens/main/items/UIItemDetailPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/BoxOdds.h"
#include "player/rules/ItemDetailUtility.h"
#include "screens/main/items/ItemSummary.h"
#include "screens/main/items/UIRewardProbabiltyPopup.h"

using namespace ui::nodes;

Node UIItemDetailPage::Layout()
{
    const Node face = Row({.gap = 8}, Image("UI/search").Size(32),
        Label(Loc("ui_text_title_probability"), theme::Heading));
    return Column({.gap = theme::Gap}, Embed(summary),
        Button(detailButton, theme::Blue, face, UI_CLICK(OnClick_Detail))
            .Width(300)
            .Self(Align::Center));
}

void UIItemDetailPage::Initialize(const S::ItemStruct& item)
{
    itemKey = item.value;
    summary->Show(item);
    detailButton->SetActive(ItemDetail::Utility::CheckHaveDetail(itemKey));
}

void UIItemDetailPage::OnClick_Detail()
{
    PlayClickSound();
    const auto type = ItemDetail::Utility::GetOddsType(itemKey);
    // No odds type for this key means that the tap ends with its click sound.
    if (!type)
        return;
    E::Rarity rarity = DataManager::Require<ItemInformation>(itemKey).item_rarity;
    // Character boxes take their rarity from the key and not from the item's row: box_char_epic
    // asks for epic odds, and other character boxes for legend.
    if (type == E::RewardProbabilityType::Character)
        rarity = itemKey == "box_char_epic" ? E::Rarity::epic : E::Rarity::legend;
    UIRewardProbabiltyPopup::Open(rarity, *type, itemKey);
}
