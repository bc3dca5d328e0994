/*
 * Shows a hero's card and name beside its stars before and after a star-up. UpdateData refills the
 * whole row, so an item can be used again for another hero.
 */
#include "screens/heroes/window/UIHeroGradeUpItem.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/HeroGrowth.h"
#include "screens/heroes/window/HeroCard.h"
#include "widgets/UIGradeStars.h"

using namespace ui::nodes;

Node UIHeroGradeUpItem::Layout()
{
    return Row({.style = theme::Well, .gap = 20}, Embed(card, 116.f),
        Column({.grow = 1, .gap = 8}, Label(nameText, theme::Heading),
            Row({.gap = theme::Gap}, Embed(preGradeImages, 30.f), Image("UI/becomes").Size(36),
                Embed(nextGradeImages, 44.f).Animated(Motion::Pulse))));
}

void UIHeroGradeUpItem::UpdateData(const HeroGradeUpItemData& row, bool celebrate)
{
    card->ShowHero(row.characterIndex);
    nameText->SetText(
        Loc(DataManager::Require<CharacterListInformation>(row.characterIndex).name_loc_id));
    preGradeImages->SetCharacterGradeImage(row.preGrade);
    // Stars above the first number spring up. For a rise from 2 to 3, celebrating passes (0, 3),
    // so all three spring up and not just the third; otherwise (3, 3) shows them at rest.
    nextGradeImages->SetCharacterGradeSpineOnlyUp(celebrate ? 0 : row.nextGrade, row.nextGrade);
}
