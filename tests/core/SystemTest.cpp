#include "core/resources/PoolManager.h"
#include "core/scene/BaseScene.h"
#include "core/system/Fixed.h"
#include "core/system/GameState.h"
#include "core/ui/UIManager.h"
#include "support/BootedCore.h"

namespace {

// Creating this singleton is what puts the game in battle, so a test only has to call Instance().
// OnDestroy checks that Instance() still finds the object while it is being destroyed.
struct Manager final : GenericSingleton<Manager> {
    void Awake() override { GameState::SetBattleManager(*this); }
    void OnDestroy() override { EXPECT_EQ(&Instance(), this); }
};

// The trace shows the order of set-up: the function given to Register adds its contents first,
// then ExtendInitialize runs.
struct Meadow final : BaseScene {
    void ExtendInitialize() override { trace += "extend"; }
    std::string trace;
};

struct Cave final : BaseScene {};

class Root : public BootedCore {
protected:
    Root()
    {
        AddTemplates(R"({"Shot": {}})");
        scenes.Register<Meadow>("Meadow", [](Meadow& scene) { scene.trace += "contents "; });
        scenes.Register<Cave>("Cave");
    }

    SceneManager& scenes = SceneManager::Instance();
};

// Turns a bare wait into a routine that can be started. The wait is taken by value, so the
// suspended routine keeps its own copy.
Routine Await(Fixed::StepWait wait)
{
    co_await wait;
}

using Booting = WorldTest;

TEST_F(Booting, ASecondBootStartsNoServiceAgain)
{
    std::string started;
    const MainSystemStart starter{
        .IsLocal = true,
        .startServices = [&] { started += "services "; },
        .startAds = [&] { started += MainSystem::Instance().IsLocal() ? "too late" : "ads"; },
    };
    MainSystem::Instance().Boot(starter);
    MainSystem::Instance().Boot(starter);
    // The ads start while IsLocal() is still false; Boot takes the flag over after that. The
    // second Boot adds nothing to the text.
    EXPECT_EQ(started, "services ads");
    EXPECT_TRUE(MainSystem::Instance().IsLocal());
    EXPECT_EQ(MainSystem::Instance().GetObject().name, "(singleton)MainSystem");
}

TEST_F(Root, PausingAndQuittingSaveOnlyInBattle)
{
    std::string calls;
    MainSystem& root = MainSystem::Instance();
    root.saveNow.Subscribe([&] { calls += "save "; });
    root.paused.Subscribe([&] { calls += "pause "; });
    root.resumed.Subscribe([&] { calls += "resume "; });
    root.quitting.Subscribe([&] { calls += "stop"; });
    root.OnApplicationPause(true);
    root.OnApplicationPause(false);
    Manager::Instance();
    root.OnApplicationPause(true);
    root.OnApplicationQuit();
    root.OnApplicationQuit();
    // The first pause leaves no trace because there is no battle yet. In battle, saving comes
    // before the pause or quit is announced, and the second quit is silent.
    EXPECT_EQ(calls, "resume save pause save stop");
}

TEST_F(Root, ASwitchWaitsForTheEndOfTheFrameAndLeavesNothingBehind)
{
    scenes.LoadSceneStandard("Cave");
    Frames(1);
    const int objects = world.ObjectCount();
    EXPECT_FALSE(Manager::HasInstance());
    Manager::Instance();
    const Ref<Object> shot = PoolManager::Instance().Spawn("Shot");
    world.clock.SetTimeScale(0);
    GameState::SetGameSpeed(0);

    scenes.LoadSceneStandard("Cave");
    // Two switches asked for in one frame: the later one wins, and the old scene's objects live on
    // until the frame ends.
    scenes.LoadSceneStandard("Meadow");
    EXPECT_TRUE(shot);
    Frames(1);
    EXPECT_EQ(BaseScene::GetScene<Cave>(), nullptr);
    ASSERT_EQ(scenes.ActiveSceneName(), "Meadow");
    EXPECT_EQ(BaseScene::GetScene<Meadow>()->trace, "contents extend");
    EXPECT_FALSE(Manager::HasInstance() || GameState::HasBattle());
    // Both scenes are empty, so an equal count shows that the manager and the shot went with the
    // old scene.
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(world.clock.TimeScale(), 1);
    EXPECT_EQ(GameState::GameSpeed(), 1);

    scenes.LoadSceneStandard("Nowhere");
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Meadow");
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(Root, ASlowSwitchShowsTheLoadingScreenAndIgnoresASecond)
{
    int completions = 0;
    scenes.onSceneLoadCompleteCallback = [&] { ++completions; };
    scenes.LoadSceneAsync("Cave");
    scenes.LoadSceneAsync("Meadow");
    world.Run(0.9);
    EXPECT_TRUE(UIManager::Instance().IsLoading());
    world.Run(0.2);
    EXPECT_FALSE(UIManager::Instance().IsLoading());
    EXPECT_EQ(scenes.ActiveSceneName(), "Cave");
    EXPECT_FALSE(scenes.IsSceneLoading());
    // Reporting the end of loading a second time does not run the callback again.
    scenes.OnSceneLoadComplete();
    EXPECT_EQ(completions, 1);
}

TEST_F(Root, GameTimeWaitsCountPhysicsSteps)
{
    struct Case {
        Fixed::StepWait wait;
        float speed;
        int steps;
    };
    // The loop gives up after this many steps, so a wait at speed 0 ends the test instead of
    // hanging it.
    constexpr int never = 100;
    // At speed 2 a step counts 0.04, so 0.1 seconds are reached on the third step (0.12).
    // FixedWaitForSeconds ignores the game speed and takes 5 steps even at 0. Waits shorter than a
    // step, or negative ones, take none.
    for (const auto& [wait, speed, expected] : {Case{Fixed::WaitForSeconds(0.001f), 1, 0},
             Case{Fixed::WaitForSeconds(-1), 1, 0}, Case{Fixed::WaitForSeconds(0.1f), 1, 5},
             Case{Fixed::WaitForSeconds(0.1f), 2, 3}, Case{Fixed::WaitForSeconds(0.1f), 0, never},
             Case{Fixed::FixedWaitForSeconds(0.1f), 0, 5}}) {
        GameState::SetGameSpeed(speed);
        const RoutineHandle routine = scenes.StartRoutine(Await(wait));
        int steps = 0;
        for (; routine.IsRunning() && steps < never; ++steps)
            Steps(1);
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(Root, AChangeOfGameSpeedCountsFromTheNextStep)
{
    struct Case {
        float before;
        int stepsBefore;
        float after;
        int steps;
    };
    // 0.02 and 0.04 at the first speed, then 0.08 and 0.12 against 0.099; or 0.06, 0.08, 0.10.
    for (const auto& [before, stepsBefore, after, expected] :
        {Case{1, 2, 2, 4}, Case{0, 30, 1, 35}, Case{2, 1, 1, 4}, Case{1, 2, 0, 100}}) {
        GameState::SetGameSpeed(before);
        const RoutineHandle routine = scenes.StartRoutine(Await(Fixed::WaitForSeconds(0.1f)));
        int steps = 0;
        for (; routine.IsRunning() && steps < 100; ++steps) {
            // The speed changes before the step runs, so this step already counts at the new
            // speed. In the second case 30 steps at speed 0 add nothing and 5 more finish the
            // wait.
            if (steps == stepsBefore)
                GameState::SetGameSpeed(after);
            Steps(1);
        }
        EXPECT_EQ(steps, expected) << before << " then " << after;
    }
    GameState::SetGameSpeed(1);
}

TEST(GameStates, BelongToTheirWorldAlone)
{
    // The second pass would find speed 2 and play switched on if the state outlived its world.
    for (const float speed : {2.0f, 3.0f}) {
        const World world;
        EXPECT_EQ(GameState::GameSpeed(), 1);
        EXPECT_FALSE(GameState::IsGamePlay());
        GameState::SetGameSpeed(speed);
        GameState::SetGamePlay(true);
        EXPECT_EQ(GameState::GameSpeed(), speed);
        EXPECT_TRUE(GameState::IsGamePlay());
    }
}

} // namespace
