/*
 * Turns the parts of a reward into a picture and an amount text for the base tile's Show. The
 * overloads differ in where the picture comes from and whether the amount is shortened.
 */
#include "widgets/UIDropItem.h"

#include "core/resources/AtlasContainer.h"
#include "core/util/ExtensionContainer.h"

using ExtensionContainer::ToShortString;

void UIDropItem::Initialize(
    std::string_view iconName, const BigInt& amount, E::Rarity rarity, bool isShort)
{
    Show(rarity, AtlasContainer::GetSprite(E::AtlasType::Goods, iconName),
        isShort ? ToShortString(amount) : amount.ToString());
}

void UIDropItem::Initialize(Sprite picture, const BigInt& amount, E::Rarity rarity)
{
    Show(rarity, picture, ToShortString(amount));
}

void UIDropItem::Initialize(
    std::string_view cardName, const BigInt& amount, E::Rarity rarity, E::Job job)
{
    Show(rarity, AtlasContainer::GetSprite(E::AtlasType::UnitCard, cardName), amount.ToString());
    // Show hides the job mark, so this has to follow it.
    SetJob(job);
}
