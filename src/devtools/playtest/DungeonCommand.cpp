/*
 * Starts a dungeon run for a script by leaving the chosen type and level in `LocalCache` and
 * loading the dungeon scene.
 */
#include "core/scene/SceneManager.h"
#include "core/system/LocalCache.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "player/PlayerUtil.h"
#include "player/rules/DungeonUtility.h"

namespace {

/// `dungeon Gold|Char_Exp|Artifact [LEVEL]` starts a run, whatever the locks and keys.
void StartDungeon(Session& session, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto type = E::TryParse<E::DungeonType>(name);
    // An unknown name is reported first; with a valid one, a missing player is the only reason
    // left.
    if (!type || !PlayerUtil::IsLoaded())
        throw CommandError(type ? "nobody is signed in" : "there is no dungeon " + name);
    // The player's stage is looked up even when a level is given, so the check for a loaded player
    // has to come first.
    const int level = arguments.Integer(Dungeon::Utility::GetPlayerDungeonStage(*type));
    if (!Dungeon::Utility::GetDungeonInformation(*type, level))
        throw CommandError(fmt::format("that dungeon has no level {}", level));

    // Both are set before the scene is requested, so the choice is in place whenever loading
    // begins.
    LocalCache::Instance().enterDungeonType = type;
    LocalCache::Instance().enterDungeonStage = level;
    SceneManager::Instance().LoadSceneStandard(SceneName::Dungeon);
    session.Frame();
}

} // namespace

void AddDungeonCommand(CommandTable& commands, Session& session)
{
    commands.Add("dungeon", [&](Arguments& arguments) { StartDungeon(session, arguments); });
}
