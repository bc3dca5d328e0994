/*
 * Gives the player every named hero before the list becomes the current preset; empty ids stand
 * for free slots.
 */
#include "support/BattleField.h"

#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"

void BattleField::ChooseParty(std::vector<std::string> party)
{
    for (const std::string& id : party)
        if (!id.empty())
            PlayerUtil::GetPlayerCharacter().AddCharacter(id);
    // Pads a short party with empty ids and cuts a long one to the slot count.
    party.resize(PlayerInformation::PresetSlots);
    Player().UpdateCurrentPreset(party);
}
