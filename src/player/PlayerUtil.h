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

} // namespace PlayerUtil
