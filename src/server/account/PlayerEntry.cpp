/*
 * Runs the steps between a sign-in and play, in an order where later steps read what earlier ones
 * wrote. The records are loaded first, and a failure there ends the work. A player without a
 * nickname counts as new and is filled in before the ranking rows are sent, so that those carry
 * the name just given.
 */
#include "server/account/PlayerEntry.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"
#include "player/PlayerUtil.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Profile.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"
#include "server/mail/BackendPost.h"
#include "server/rank/BackendRank.h"
#include "server/reports/BackendGameLog.h"
#include "server/save/BackendData.h"
#include "services/backend/BackendClient.h"

namespace PlayerEntry {
namespace {

constexpr const char* NewPlayersServer = "3";

void WelcomeNewPlayer(BackendManager& manager, PlayerInformation& player)
{
    player.nick_name = Profile::DefaultNickname();
    manager.Login().UpdateNickname(player.nick_name);
    manager.GameLog().GameLogInsert(E::LogType::StageClear, {{"StageClear", "00"}});
    manager.Login().isFirstLogin = true;
    player.firstLoginTime = manager.GetServerDateTime();
    Settings::Current().SetInt("IsAutoBossSpawn", 0);
    player.server_code = NewPlayersServer;
    player.eventPackagePaid = OpeningEvent::Ahead;
}

void ReportCountry(BackendClient& backend)
{
    // There are two outcomes only: any answer other than this exact text is stored as the United
    // States.
    const bool inKorea = backend.Call(&Backend::GetLocationCountry).value == "South Korea";
    backend.Call(
        &Backend::UpdateCountry, inKorea ? CountryCode::SouthKorea : CountryCode::UnitedStates);
}

} // namespace

bool Prepare(BackendManager& manager)
{
    if (!manager.Data().LoadAll())
        return false;
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // Done before the welcome, which sets a value of its own, so that a new player keeps `Ahead`.
    if (player.eventPackagePaid < 0)
        player.eventPackagePaid = OpeningEvent::None;
    if (ExtensionContainer::IsNullOrEmpty(player.nick_name))
        WelcomeNewPlayer(manager, player);

    ReportCountry(manager.services.backend);
    manager.CheckPlayTime();
    manager.Post().Initialize();
    // The server code must be final by now: "3", as a new player has, picks the third stage board,
    // and `RankInsert` then writes to it.
    manager.Rank().Initialize();
    manager.Rank().RankInsert();
    manager.Rank().PaymentRankInsert();
    return true;
}

} // namespace PlayerEntry
