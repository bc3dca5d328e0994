/*
 * Plays a fixture drawing by hand and through a component in a world, and checks the events it
 * raises, its bounds and its markers. Time left over when a clip ends goes on into the next clip,
 * so one long step can raise events of both. A last test loads the actor drawings from the default
 * asset root.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FigureModel.h"
#include "engine/base/Assets.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

struct FigureTest : testing::Test {
    FigureTest() { Assets::SetRoot("tests/fixtures/drawing"); }
    // The asset root is shared by the whole program, so the fixture folder must not stay set for
    // later tests.
    ~FigureTest() override { Assets::SetRoot({}); }

    std::string Advance(FigurePlayer& player, float seconds)
    {
        std::string events;
        player.Advance(seconds, [&](const std::string& event) { events += event + " "; });
        return events;
    }
};

} // namespace

TEST_F(FigureTest, RaisesEachEventOnceAndInOrderHoweverLongTheStep)
{
    FigurePlayer player("doll");
    player.Play("atk");
    EXPECT_EQ(Advance(player, 0.1f), "");
    // The step outlasts the attack: its two events come first, then the rest of the time plays
    // idle, which goes round far enough to breathe twice.
    EXPECT_EQ(Advance(player, 2), "atk end breath breath ");
    EXPECT_EQ(player.ClipName(), "idle");

    player.Play("die");
    EXPECT_EQ(Advance(player, 1), "dead ");
    EXPECT_EQ(Advance(player, 1), "");
    // An unknown clip is refused and leaves the finished one in place.
    EXPECT_FALSE(player.Play("dance"));
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(FigureTest, AHandlerMayChangeTheClipOrTheFigure)
{
    FigurePlayer player("doll");
    player.Play("atk");
    int calls = 0;
    // The handler replaces the clip whose events are being raised. A count of one shows that the
    // old clip's "end" does not follow.
    player.Advance(1, [&](const std::string&) { calls += player.Play("die"); });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player.ClipName(), "die");

    // Here the handler takes away the figure itself while Advance is still running.
    player.Advance(1, [&](const std::string&) { player.SetFigure("nobody"); });
    EXPECT_FALSE(player.Exists());
}

TEST_F(FigureTest, BoundsLeaveOutTheShadowAndMarkersFollowThePoseAndTheObject)
{
    constexpr float Unit = CanvasSize::UnitsPerWorldUnit;
    World world;
    Object& object = World::SceneRoot().CreateChild();
    object.SetPosition({3, 1});
    object.SetLocalScale({-1, 1});
    Animator& animator = object.AddComponent<Animator>();
    animator.SetFigure("doll");

    const Rect bounds = animator.Bounds();
    // The negative scale mirrors the figure: drawn from -20 to 60, it now reaches from 60 units
    // left of x = 3 to 20 units right of it.
    EXPECT_NEAR(bounds.x, 3 - 60 / Unit, 0.01);
    EXPECT_NEAR(bounds.y, 1, 0.01);
    EXPECT_NEAR(bounds.w, 80 / Unit, 0.01);
    EXPECT_NEAR(bounds.h, 80 / Unit, 0.01);

    std::string events;
    animator.onEvent.Subscribe([&](const std::string& event) { events += event; });
    animator.Play("atk");
    animator.speed = 2;
    // 0.15 s at double speed is 0.3 s of the clip, enough for its first event and the pose
    // measured below.
    world.Run(0.15);
    EXPECT_EQ(events, "atk");
    EXPECT_NEAR(animator.Marker("muzzle").x, 3 - 30 / Unit, 0.001);
    EXPECT_NEAR(animator.Marker("muzzle").y, 1 + 20 / Unit, 0.001);
}

TEST(ShippedFigures, AllLoadAndHaveInk)
{
    for (const std::string& file : Assets::List("Art/Actors", ".svg")) {
        const FigureModel* figure = FigureModel::Find(std::filesystem::path(file).stem().string());
        ASSERT_TRUE(figure) << file;
        EXPECT_FALSE(figure->Bounds().IsEmpty()) << file;
        // In a drawing y grows downwards and the feet stand at 0, so a centre above them is
        // negative.
        EXPECT_LT(figure->Bounds().Center().y, 0) << file << " has its centre below its feet";
    }
}
