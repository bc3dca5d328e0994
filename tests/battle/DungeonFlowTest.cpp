/*
 * Plays a gold dungeon from entry to its end and checks what the end leaves behind: the next
 * scene, the run's settings in the shared LocalCache, and the player's keys and level. Enter comes
 * first in these runs, as it fills the cache, sets up the field and brings the boss. A test then
 * ends the run by a kill, a fall or the clock, and NextScene waits out the change before results
 * are read. The furniture test needs no fight and builds a field for each dungeon type instead.
 */
#include "battle/PlainBattle.h"
#include "battle/dungeon/DungeonController.h"
#include "battle/dungeon/DungeonManager.h"
#include "core/system/LocalCache.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"

class DungeonFlow : public PlainBattle {
protected:
    /// The first level of the gold dungeon with the repeat option on, up to its boss's arrival.
    void Enter(int keys)
    {
        SceneManager::Instance().Register<BaseScene>(
            SceneName::Dungeon, [](BaseScene&) { UIManager::Instance(); });
        tables.Load();
        ChooseParty({"3"});
        // The kind, level and repeat flag travel through the shared cache, since SetUpDungeon is
        // handed only the field; they must be set before it runs.
        Wallet().dungeon_gold_key = keys;
        cache.enterDungeonType = E::DungeonType::Gold;
        cache.enterDungeonStage = 1;
        cache.dungeonSequence = true;

        UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade);
        Battle::SetUpDungeon(Battle::CreateField());
        InGameManager::SetGamePlay(true);
        Controller().SpawnBoss();
    }

    static DungeonController& Controller()
    {
        return DungeonManager::Instance().GetDungeonController();
    }

    std::string_view NextScene()
    {
        WaitOutStageChange();
        return SceneManager::Instance().ActiveSceneName();
    }

    LocalCache& cache = LocalCache::Instance();
};

TEST_F(DungeonFlow, AWinIsStoredAndRepeatsWhileAKeyIsLeft)
{
    Enter(2);
    Kill(*Field().front());
    // A clock that runs out after the kill must not undo the win. Two keys less the one spent
    // leave 1, enough to repeat at level 2.
    Controller().DungeonClear(DungeonController::Ending::TimeRanOut);
    EXPECT_EQ(NextScene(), SceneName::Dungeon);
    EXPECT_EQ(cache.dungeonClear, true);
    EXPECT_EQ(cache.enterDungeonStage, 2);
    EXPECT_EQ(Stored<PlayerWalletInformation>().dungeon_gold_key, 1);
}

TEST_F(DungeonFlow, EachKindShowsItsOwnFurnitureAndNoScatter)
{
    for (const E::DungeonType type : E::Values<E::DungeonType>()) {
        cache.enterDungeonType = type;
        cache.enterDungeonStage = 1;
        MapGenerator& field = Battle::CreateField();
        DungeonManager::Instance().Initialize(field);
        const Object* sets = field.GetObject().Find("DungeonObstacles");
        ASSERT_NE(sets, nullptr);
        std::vector<std::string> shown;
        for (const auto& set : sets->Children()) {
            if (set->IsActiveSelf())
                shown.push_back(set->name);
        }
        // Comparing the whole list catches a second active set as well as a missing one.
        EXPECT_EQ(shown, std::vector{E::ToString(type)});
        const Object& set = *field.GetObject().Find(E::ToString(type));
        EXPECT_GE(set.Children().size(), 6u);
        for (const auto& piece : set.Children())
            EXPECT_TRUE(piece->GetComponent<SpriteRenderer>()->sprite) << piece->name;
        EXPECT_TRUE(field.GetObject().Find("Obstacles")->Children().empty());
        // The next round creates a field of its own, so this one has to go first.
        field.GetObject().Destroy();
    }
}

TEST_F(DungeonFlow, TheLastKeyEndsTheRepeat)
{
    Enter(1);
    Kill(*Field().front());
    // The win takes the only key, so the repeat switches itself off and play returns to InGame,
    // yet the level still rises from 1 to 2.
    EXPECT_EQ(NextScene(), SceneName::InGame);
    EXPECT_EQ(cache.dungeonSequence, false);
    EXPECT_EQ(Player().gold_dungeon_level, 2);
}

TEST_F(DungeonFlow, AFallCostsNoKeyAndKeepsItsReasonWhenTheTimeRunsOutToo)
{
    Enter(1);
    Keep().RecieveDamage({.attack = 1'000'000}, 0, false);
    // The run has already ended with the keep's fall, so this second ending must leave the
    // recorded reason at Hp.
    Controller().DungeonClear(DungeonController::Ending::TimeRanOut);
    EXPECT_EQ(NextScene(), SceneName::InGame);
    EXPECT_EQ(cache.dungeonFailReason, DungeonFailReason::Hp);
    EXPECT_EQ(cache.dungeonSequence, false);
    EXPECT_EQ(Wallet().dungeon_gold_key, 1);
}
