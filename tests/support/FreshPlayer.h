#pragma once

#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "support/ShippedTables.h"

/// Replaces the current world's records by those of a new account. The tables must be loaded.
void SignInNewPlayer();

/// A world with the shipped tables and a new player. The references outlast `SignInNewPlayer`.
/// Only the records are declared here: a test includes those that it reads from `player/records/`.
class FreshPlayer : public ShippedTables {
protected:
    /// Moves to the last guide quest, by which every content is open.
    void OpenAllContents();

    /// The id of the first hero of that rarity whom the player does not own.
    std::string UnownedHero(E::Rarity rarity) const;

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
