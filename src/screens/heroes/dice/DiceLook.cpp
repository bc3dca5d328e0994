#include "screens/heroes/dice/DiceLook.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/rules/HeroGrowth.h"
#include "widgets/UINeedCurrency.h"

namespace DiceLook {

std::string Icon(E::DiceRarity rarity)
{
    std::string letters = E::ToString(rarity);
    for (char& letter : letters)
        letter = static_cast<char>(letter - 'A' + 'a');
    return "Growth/ui_icon_unit_dice_" + letters;
}

Color TextColor(E::DiceRarity rarity)
{
    switch (rarity) {
    case E::DiceRarity::C:
        return theme::color::Gain;
    case E::DiceRarity::B:
        return theme::RarityColor(E::Rarity::rare);
    case E::DiceRarity::A:
        return theme::RarityColor(E::Rarity::epic);
    case E::DiceRarity::S:
        return theme::RarityColor(E::Rarity::legend);
    case E::DiceRarity::SS:
        return theme::color::Short;
    default:
        return theme::color::Muted;
    }
}

void ShowPrice(UINeedCurrency& price, const GrowthOffer& offer)
{
    price.Initialize(E::CurrencyType::dice,
        Format("{0}/{1}", ExtensionContainer::ToShortString(offer.balance), offer.cost));
    price.SetRedColor(!offer.IsAffordable());
    price.SetButtonState(offer.allowed);
}

} // namespace DiceLook
