/*
 * Supplies the id that `Stored` uses by default, read afresh on each call.
 */
#include "support/SignedInPlayer.h"

#include "player/PlayerData.h"

std::string SignedInPlayer::SignedInId()
{
    return PlayerData::Instance().UId();
}
