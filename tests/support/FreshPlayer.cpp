/*
 * Builds a new player's records in the current world and gives tests shortcuts for opening
 * contents and picking heroes.
 */
#include "support/FreshPlayer.h"

#include "player/PlayerData.h"
#include "player/records/RecordStorage.h"

void SignInNewPlayer()
{
    PlayerData::Instance().Initialize("tester");
    // The lambda is a template called with a type tag, so it names no record type itself.
    PlayerData::ForEachRecordType([]<class Record>(std::type_identity<Record>) {
        PlayerData::Instance().RegisterData(RecordStorage<Record>::New());
    });
}

void FreshPlayer::OpenAllContents()
{
    account.guide_quest_level = DataManager::GetLastIndex<QuestGuideInformation>();
    // The level is assigned directly, so the signal is sent by hand to make lock widgets look
    // again.
    events.locksChanged.Emit();
}

std::string FreshPlayer::UnownedHero(E::Rarity rarity) const
{
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        if (row.rarity == rarity && !heroes.characterDict.contains(row.index))
            return row.index;
    }
    // Throwing ends the test here instead of letting it go on with an empty id.
    throw std::logic_error("the player owns every hero of that rarity");
}
