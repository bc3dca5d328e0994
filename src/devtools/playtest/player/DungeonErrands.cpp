/*
 * Plays the gold, experience and artifact dungeons for guide quests and as chores. Each dungeon
 * has one DungeonGoer, which remembers the party's power at its last defeat and uses that to
 * choose between trying the next level and falling back on an easier one. Quests need a single
 * win, whereas the chore fights on while it can and then sweeps.
 */
#include "core/scene/SceneManager.h"
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"

namespace {

using Clear = E::QuestClearType;
using namespace Dungeon::Utility;

// Bounds each of the two waits in Fight separately, so entering and finishing may together take up
// to 180 seconds.
constexpr double LongestRunSeconds = 90;
/// A level that was lost is tried again by a party this much stronger.
constexpr double ClearlyStronger = 1.1;
/// Keys are held back for the guide quests, which count wins but not sweeps.
constexpr int KeysKept = 1;

double PartyPower()
{
    return PlayerUtil::GetPlayerInformation().GetTotalCombatPower().ToDouble();
}

/// Plays one dungeon as far as its keys and the party's strength go. A defeat costs no key.
class DungeonGoer {
public:
    explicit DungeonGoer(E::DungeonType type) : type(type) {}

    /// Any win counts for a quest, so a level that is too hard gives way to the one before.
    void WinOnce(Player& player)
    {
        if (GetPlayerKey(type) == 0)
            return;
        // When the next level is too hard and there is no level to sweep, neither branch runs and
        // the screen stays as it is.
        if (DaresNextLevel())
            TryNextLevel(player);
        else if (GetSweepLevel(type) > 0)
            ReplayEasierLevel(player);
    }

    void UseKeys(Player& player)
    {
        // A win uses up a key, and a defeat raises the power that is asked for, so both outcomes
        // lead towards the end of this loop.
        while (GetPlayerKey(type) > 0 && DaresNextLevel())
            TryNextLevel(player);
        // With one key left nothing is swept, so a quest that turns up later can still be played
        // for.
        if (GetPlayerKey(type) > KeysKept && CanSweep(type))
            SweepOnce(player);
    }

private:
    // Before the first defeat powerAtDefeat is zero, so any party dares. After a defeat at a power
    // of 1000 the party has to reach 1100.
    bool DaresNextLevel() const { return PartyPower() >= powerAtDefeat * ClearlyStronger; }

    void OpenEntrance(Player& player) const
    {
        if (player.Sees("UIDungeonEnterPopup"))
            return;
        player.ReturnToWindow();
        player.Open(UIMainMenu::Menu::Dungeon);
        player.Tap(
            fmt::format("UIDungeonPopup/bannerItems[{}]/OpenDungeonEnter", static_cast<int>(type)));
    }

    /// True after a win.
    bool Fight(Player& player) const
    {
        // Builds a condition for WaitUntil that compares the active scene's name with the given
        // one.
        const auto isIn = [](std::string_view scene) {
            return [scene] { return SceneManager::Instance().ActiveSceneName() == scene; };
        };
        // Must be read before entering, as the result is told from the keys alone: three before
        // and two after mean a win, three and three a defeat.
        const int keys = GetPlayerKey(type);
        player.Tap("UIDungeonEnterPopup/enterButton");
        player.WaitUntil(isIn(SceneName::Dungeon), "the dungeon", LongestRunSeconds);
        player.WaitUntil(isIn(SceneName::InGame), "the end of the run", LongestRunSeconds);
        const bool hasWon = GetPlayerKey(type) < keys;
        player.ReturnToBattle();
        return hasWon;
    }

    void TryNextLevel(Player& player)
    {
        OpenEntrance(player);
        // A win leaves the mark of the last defeat as it was.
        if (!Fight(player))
            powerAtDefeat = PartyPower();
    }

    void ReplayEasierLevel(Player& player) const
    {
        OpenEntrance(player);
        // Goes back twice at most, and less often when the button is no longer shown. The result
        // of this fight is not recorded, so it has no bearing on when the next level is dared.
        for (int step = 0; step < 2 && player.Sees("UIDungeonEnterPopup/preButton"); ++step)
            player.Tap("UIDungeonEnterPopup/preButton");
        Fight(player);
    }

    void SweepOnce(Player& player) const
    {
        OpenEntrance(player);
        player.Tap("UIDungeonEnterPopup/sweepButton");
        player.Tap("UIDungeonSweepPopup/minButton");
        player.Tap("UIDungeonSweepPopup/sweepButton");
    }

    E::DungeonType type;
    double powerAtDefeat = 0;
};

void AddDungeon(Errands& errands, E::DungeonType type, const char* name, E::LockType content,
    std::initializer_list<Clear> quests)
{
    // The quests and the chore share this one goer through the pointer, so a defeat met in one is
    // remembered by the others. Captured by value, each would keep a record of its own.
    const auto goer = std::make_shared<DungeonGoer>(type);
    for (const Clear quest : quests)
        errands.quests[quest] = [goer](Player& player) { goer->WinOnce(player); };
    errands.chores.push_back(
        {name, 120, [goer](Player& player) { goer->UseKeys(player); }, content});
}

} // namespace

void AddDungeonErrands(Errands& errands)
{
    AddDungeon(errands, E::DungeonType::Gold, "the gold dungeon", E::LockType::dungeon,
        {Clear::dungeon_gold_clear, Clear::dungeon_gold_clear_stage});
    AddDungeon(errands, E::DungeonType::Char_Exp, "the experience dungeon",
        E::LockType::dungeon_exp, {Clear::dungeon_exp_clear, Clear::dungeon_exp_clear_stage});
    AddDungeon(errands, E::DungeonType::Artifact, "the artifact dungeon", E::LockType::dungeon_arti,
        {Clear::dungeon_arti_clear, Clear::dungeon_arti_clear_stage});
}
