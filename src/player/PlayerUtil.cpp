/*
 * Gives the game rules short access to the signed-in player's records. The getters share one
 * template, which turns a missing record into an exception, so callers get a reference and need no
 * null check.
 */
#include "player/PlayerUtil.h"

#include "engine/scene/World.h"
#include "player/PlayerData.h"

#include <stdexcept>

namespace PlayerUtil {
namespace {

// The reference points into the record's slot. It must not be kept past a sign-in, which empties
// that slot.
template <class Record>
Record& Loaded()
{
    Record* record = World::Shared<PlayerData>().GetData<Record>();
    if (!record)
        throw std::logic_error("a player record was asked for before it was loaded");
    return *record;
}

} // namespace

// Answers false when there is no store at all, instead of throwing as the getters do.
bool IsLoaded()
{
    const PlayerData* data = World::FindShared<PlayerData>();
    return data && data->IsLoaded();
}

PlayerInformation& GetPlayerInformation()
{
    return Loaded<PlayerInformation>();
}

PlayerWalletInformation& GetPlayerWallet()
{
    return Loaded<PlayerWalletInformation>();
}

PlayerCommonStatLevelInformation& GetPlayerCommonStatLevel()
{
    return Loaded<PlayerCommonStatLevelInformation>();
}

PlayerSummonInformation& GetPlayerSummon()
{
    return Loaded<PlayerSummonInformation>();
}

PlayerCharacterInformation& GetPlayerCharacter()
{
    return Loaded<PlayerCharacterInformation>();
}

PlayerEquipInformation& GetPlayerEquip()
{
    return Loaded<PlayerEquipInformation>();
}

PlayerArtiInformation& GetPlayerArti()
{
    return Loaded<PlayerArtiInformation>();
}

PlayerTrackingInformation& GetPlayerTracking()
{
    return Loaded<PlayerTrackingInformation>();
}

// Like `IsInParty`, throws before loading rather than answering false.
bool OwnsHero(const std::string& heroId)
{
    return GetPlayerCharacter().characterDict.contains(heroId);
}

bool IsInParty(const std::string& heroId)
{
    return std::ranges::count(GetPlayerInformation().GetCurrentPreset(), heroId) > 0;
}

} // namespace PlayerUtil
