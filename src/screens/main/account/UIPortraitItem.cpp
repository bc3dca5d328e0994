/*
 * Draws one hero as a stack of layers over the portrait and switches them on or off in Initialize.
 * The same tile can be bound again to another hero, so each layer is set on every call, shown or
 * hidden. A tap is passed to the enclosing profile popup as an index, and the popup keeps the
 * selection.
 */
#include "screens/main/account/UIPortraitItem.h"

#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "screens/main/account/UIAccInformationPopup.h"
#include "widgets/HeroPortrait.h"

using namespace ui::nodes;

Node UIPortraitItem::Layout()
{
    const Node tile = Stack(Embed(portrait),
        Stack({.style = theme::Cover}, Image("UI/lock").Size(36).At(Anchor::Center))
            .Fill()
            .As(dimmed),
        Stack({.style = theme::Selection}).Fill().As(selectImage),
        Image("UI/check").Size(40).At(Anchor::BottomRight, {-2, -2}).As(equipeImage),
        RedDot().As(redNoti));
    return Button(theme::Bare, tile, UI_CLICK(OnClick_Select));
}

void UIPortraitItem::Initialize(int indexValue, const std::string& characterIndex, bool isSelect)
{
    index = indexValue;
    // Null when the player has no record of this hero; the tile is then covered by the lock and
    // shows no red dot.
    const auto* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(characterIndex);
    portrait->ShowHero(characterIndex);
    equipeImage->SetActive(
        characterIndex == PlayerUtil::GetPlayerInformation().portrait_character_index);
    selectImage->SetActive(isSelect);
    dimmed->SetActive(!hero);
    redNoti->SetActive(hero && hero->isPortraitNew);
}

void UIPortraitItem::OnClick_Select()
{
    PlayClickSound();
    // The lock layer doubles as the flag for a missing hero, so a locked tile clicks but selects
    // nothing.
    if (!dimmed->IsActiveSelf())
        GetObject().GetComponentInParent<UIAccInformationPopup>()->Select(index);
}
