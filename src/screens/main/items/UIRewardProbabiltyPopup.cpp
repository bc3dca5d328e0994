/*
 * Fills a popup with one row per possible reward of a box and its chance. Open makes the popup,
 * then picks one of three list methods by type; each asks ItemDetail::Utility for the odds and
 * adds rows to contents, the scroll area that Layout binds. Nothing clears contents, so a second
 * fill would add to the first.
 */
#include "screens/main/items/UIRewardProbabiltyPopup.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/BoxOdds.h"
#include "widgets/UIProbabilityItem.h"

using namespace ui::nodes;

void UIRewardProbabiltyPopup::Open(
    E::Rarity rarity, E::RewardProbabilityType type, const std::string& dataIndex)
{
    auto* popup = UIManager::OpenNew<UIRewardProbabiltyPopup>();
    // Null means no new popup was made, so there is nothing to fill.
    if (!popup)
        return;
    switch (type) {
    case E::RewardProbabilityType::Character:
        return popup->ListHeroes(rarity);
    case E::RewardProbabilityType::BoxAdv:
        return popup->ListSupplies(dataIndex);
    case E::RewardProbabilityType::BoxEquip:
        return popup->ListEquipment(dataIndex);
    }
}

Node UIRewardProbabiltyPopup::Layout()
{
    return Dialog(Loc("ui_text_title_probability"),
        Scroll({.style = theme::Well, .pad = 16, .gap = 8}).MaxHeight(840).As(contents));
}

void UIRewardProbabiltyPopup::ListHeroes(E::Rarity rarity)
{
    for (const auto& chance : ItemDetail::Utility::GetHeroBoxOdds(rarity))
        contents->Add<UIProbabilityItem>().ShowHero(chance.id, chance.percent);
}

void UIRewardProbabiltyPopup::ListSupplies(const std::string& boxIndex)
{
    for (const auto& chance : ItemDetail::Utility::GetAdvBoxOdds(boxIndex)) {
        // Supplies pass their table row's details and an amount, where the other two lists hand
        // over an id; Require expects every id to be in the item table.
        const auto& item = DataManager::Require<ItemInformation>(chance.id);
        contents->Add<UIProbabilityItem>().Initialize(item.item_rarity,
            Utility::GetSprite(E::AtlasType::Goods, item.icon_name), item.item_name_locale_id,
            chance.percent, chance.amount);
    }
}

void UIRewardProbabiltyPopup::ListEquipment(const std::string& boxIndex)
{
    for (const auto& chance : ItemDetail::Utility::GetEquipBoxOdds(boxIndex))
        contents->Add<UIProbabilityItem>().ShowEquipment(chance.id, chance.percent);
}
