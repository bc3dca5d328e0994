#pragma once

#include <string>

struct PlayerInformation;
struct PlayerWalletInformation;
struct PlayerCommonStatLevelInformation;
struct PlayerSummonInformation;
struct PlayerCharacterInformation;
struct PlayerEquipInformation;
struct PlayerArtiInformation;
struct PlayerTrackingInformation;

/// The signed-in player's records. A getter throws std::logic_error until its record is loaded.
/// Only the records are declared here: a source includes those that it reads from
/// `player/records/`, so that a change to one record rebuilds only the sources that use it.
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
