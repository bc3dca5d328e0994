#pragma once

#include "player/PlayerData.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/RecordStorage.h"
#include "support/ShippedTables.h"

/// Replaces the current world's records by those of a new account. The tables must be loaded.
inline void SignInNewPlayer()
{
    PlayerData::Instance().Initialize("tester");
    PlayerData::ForEachRecordType([]<class Record>(std::type_identity<Record>) {
        PlayerData::Instance().RegisterData(RecordStorage<Record>::New());
    });
}

/// A world with the shipped tables and a new player. The references outlast `SignInNewPlayer`.
class FreshPlayer : public ShippedTables {
protected:
    /// Moves to the last guide quest, by which every content is open.
    void OpenAllContents()
    {
        account.guide_quest_level = DataManager::GetLastIndex<QuestGuideInformation>();
        events.locksChanged.Emit();
    }

    /// The id of the first hero of that rarity whom the player does not own.
    std::string UnownedHero(E::Rarity rarity) const
    {
        for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
            if (row.rarity == rarity && !heroes.characterDict.contains(row.index))
                return row.index;
        }
        throw std::logic_error("the player owns every hero of that rarity");
    }

    PlayerInformation& account = (SignInNewPlayer(), PlayerUtil::GetPlayerInformation());
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    PlayerCommonStatLevelInformation& statLevels = PlayerUtil::GetPlayerCommonStatLevel();
    PlayerSummonInformation& summons = PlayerUtil::GetPlayerSummon();
    PlayerCharacterInformation& heroes = PlayerUtil::GetPlayerCharacter();
    PlayerEquipInformation& equipment = PlayerUtil::GetPlayerEquip();
    PlayerArtiInformation& artifacts = PlayerUtil::GetPlayerArti();
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    PlayerEvents& events = PlayerEvents::Instance();
};
