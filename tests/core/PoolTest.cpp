/*
 * Tests the pool that hands out copies of templates and takes them back. The fixture registers two
 * templates and a callback that counts finished returns; the tests spawn and despawn copies and
 * let frames, physics steps or seconds pass between the calls. A Ref stands for one life of a copy
 * and turns false when that life ends, so AnyLife() is what recognises the same object in a later
 * life.
 */
#include "core/resources/PoolManager.h"
#include "core/system/GameState.h"
#include "engine/tween/Tween.h"
#include "support/BootedCore.h"

namespace {

struct Flyer final : Component {};

class Pools : public BootedCore {
protected:
    Pools()
    {
        AddTemplates(R"({"Shot": {"position": [7, 7]},
                         "Puff": {"components": {"AutoPoolDespawn": {"destTime": 0.1}}}})");
    }

    PoolManager& pools = PoolManager::Instance();
    int completions = 0;
    std::function<void()> complete = [this] { ++completions; };
};

TEST_F(Pools, ReuseTheOldestCopyButNotInTheFrameItCameBack)
{
    Object& parent = World::SceneRoot().CreateChild();
    parent.SetPosition({5, 0});
    const Ref<Object> first = pools.Spawn("Shot", {1, 2}, 0, &parent);
    // The last argument keeps the template's own position, so {7, 7} comes out and the {} given
    // here is not used.
    const Ref<Object> second = pools.Spawn("Shot", {}, 0, nullptr, true);
    EXPECT_EQ(first->Position(), (Vec2{1, 2}));
    EXPECT_EQ(second->Position(), (Vec2{7, 7}));

    const Tween flight = Tween::Move(&first->AddComponent<Flyer>(), *first, {}, 9);
    pools.Despawn(first);
    pools.Despawn(second);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_EQ(first->Parent()->name, "Root_Shot");
    // A copy returned in this frame is not handed out yet. One frame later the copy that came back
    // first goes out first.
    EXPECT_NE(pools.Spawn("Shot"), first.AnyLife());
    Frames(1);
    EXPECT_EQ(pools.Spawn("Shot"), first.AnyLife());
    EXPECT_FALSE(first);
}

TEST_F(Pools, AnUnknownTemplateIsOneErrorInEachScene)
{
    EXPECT_FALSE(pools.Spawn("NoSuchTemplate"));
    EXPECT_FALSE(pools.Spawn("NoSuchTemplate"));
    EXPECT_EQ(TakeErrors(), "There is no template \"NoSuchTemplate\" in Templates/\n");
}

TEST_F(Pools, TheLimitAllowsOneMoreAndSurvivesDoubleReturnsAndLostCopies)
{
    const auto fill = [&] {
        std::vector<Ref<Object>> copies;
        while (Ref<Object> copy = pools.SpawnWithInMaxCount("Shot", 3))
            copies.push_back(copy);
        return copies;
    };
    const auto copies = fill();
    // With a limit of 3, spawning stops at 4 copies. One is then returned and one destroyed, which
    // leaves 2, so the second fill adds 2.
    ASSERT_EQ(copies.size(), 4U);
    pools.Despawn(copies[0], complete);
    pools.Despawn(copies[0], complete);
    copies[1]->Destroy();
    pools.Despawn(copies[1], complete);
    Frames(1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(fill().size(), 2U);
}

TEST_F(Pools, ADelayedReturnSparesACopySpawnedAgain)
{
    const Ref<Object> copy = pools.Spawn("Shot");
    pools.DelayDespawn(copy, 0.1f, complete);
    pools.Despawn(copy);
    Steps(1);
    const Ref<Object> again = pools.Spawn("Shot");
    ASSERT_EQ(again, copy.AnyLife());
    Steps(10);
    EXPECT_TRUE(again->IsActive());
    // The delayed return still calls back, although it leaves the copy's new life alone.
    EXPECT_EQ(completions, 1);
}

TEST_F(Pools, AnEffectReturnsByItselfOnlyDuringPlayOrWhenHidden)
{
    pools.Spawn("Puff");
    pools.Spawn("Puff")->SetActive(false);
    Steps(1);
    // Play is off, so the visible copy stays; the hidden one has gone back.
    EXPECT_EQ(pools.GetSpawnCount("Puff"), 1);

    GameState::PauseHold hold = GameState::HoldPause();
    GameState::SetGamePlay(true);
    Steps(20);
    EXPECT_EQ(pools.GetSpawnCount("Puff"), 1);
    hold.reset();
    // The 20 held steps outlast destTime, so a single step after the hold is enough.
    Steps(1);
    EXPECT_EQ(pools.GetSpawnCount("Puff"), 0);

    pools.Despawn(pools.Spawn("Puff"));
    Steps(2);
    EXPECT_EQ(pools.GetSpawnCount("Puff"), 0);
    EXPECT_EQ(pools.GetPoolList("Puff").size(), 2U);
}

TEST_F(Pools, TheSweepRemovesOnlyUnusedPools)
{
    const Ref<Object> idle = pools.Spawn("Shot");
    const Ref<Object> live = pools.Spawn("Shot");
    pools.Despawn(idle);
    pools.Spawn("Puff");
    pools.StartRoutine(pools.CoUnusedPoolCheck());
    world.Run(90);
    pools.Spawn("Puff");
    world.Run(91);
    // Puff was used again after 90 seconds and keeps both copies. A live Shot also outlasts the
    // sweep and can still be returned.
    EXPECT_EQ(pools.GetSpawnCount("Puff"), 2);
    EXPECT_FALSE(idle);
    ASSERT_TRUE(live);
    pools.Despawn(live, complete);
    EXPECT_FALSE(live);
    EXPECT_EQ(completions, 1);
}

} // namespace
