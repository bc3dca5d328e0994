#pragma once

#include "player/PlayerData.h"

/// The signed-in player's records. A getter throws std::logic_error until its record is loaded.
namespace PlayerUtil {

bool IsLoaded();

PlayerInformation& GetPlayerInformation();
PlayerWalletInformation& GetPlayerWallet();
PlayerCommonStatLevelInformation& GetPlayerCommonStatLevel();
PlayerSummonInformation& GetPlayerSummon();
PlayerCharacterInformation& GetPlayerCharacter();
PlayerEquipInformation& GetPlayerEquip();
PlayerArtiInformation& GetPlayerArti();
PlayerTrackingInformation& GetPlayerTracking();

bool OwnsHero(const std::string& heroId);
/// Whether the hero is in the current preset.
bool IsInParty(const std::string& heroId);

} // namespace PlayerUtil
