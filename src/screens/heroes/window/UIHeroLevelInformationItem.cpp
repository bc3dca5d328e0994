/*
 * Fills the card from the record it is handed; the party mark alone is looked up through
 * PlayerUtil, and without marksParty that lookup is skipped.
 */
#include "screens/heroes/window/UIHeroLevelInformationItem.h"

#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"

using namespace ui::nodes;

Node UIHeroLevelInformationItem::Layout()
{
    return Face().Children({PartyMark().As(equipeIcon).Hidden()});
}

void UIHeroLevelInformationItem::Initialize(
    const std::string& heroId, const CharacterInformation& information)
{
    ShowHero(heroId);
    SetLevel(information.level);
    SetGrade(information.grade);
    equipeIcon->SetActive(marksParty && PlayerUtil::IsInParty(heroId));
}
