/*
 * Plays tweens for exact numbers of clock steps, 0.02 s each, and checks positions on the way and
 * at the end. Callbacks append marks to one string, so a single comparison shows which of them
 * ran, how often and in what order.
 */
#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

namespace {

struct Owner final : Component {};

class Tweens : public WorldTest {
protected:
    Owner* owner = &Make<Owner>();
    Object& object = World::SceneRoot().CreateChild();
    std::string trace;

    auto Mark(std::string mark)
    {
        // The mark is captured by value because the callback runs long after Mark has returned.
        return [this, mark] { trace += mark; };
    }
};

TEST(Eases, MeetTheirEndsAndKnownPoints)
{
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // Values just inside the ends are taken, so a curve that is right only at exactly 0 or 1
        // would still be caught jumping.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 1e-5f), 0, 0.01f) << i;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 1 - 1e-5f), 1, 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    // 1.5 / 2.75 is the lowest point between the first two bounces.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
    EXPECT_EQ(ParseEase("InOutCirc"), Ease::InOutCirc);
    EXPECT_EQ(ParseEase("Wobbly"), std::nullopt);

    const Curve hump{{{0, 0}, {0.2f, 1}, {1, 0}}};
    EXPECT_FLOAT_EQ(hump.Evaluate(0.2f), 1);
    // The keys are unevenly spaced, and a smooth curve through them must not swing above its
    // highest key.
    for (int i = 0; i <= 20; ++i)
        EXPECT_LE(hump.Evaluate(static_cast<float>(i) / 20), 1);
}

TEST_F(Tweens, AYoyoGoesThereAndBackAfterItsDelayAndCompletesOnce)
{
    Tween::Move(owner, object, {10, 0}, 0.2f)
        .SetEase(Ease::Linear)
        .SetDelay(0.1f)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    // Moved after the tween was made but before its delay is over: the start is read when the
    // motion begins. After 0.2 s, of which 0.1 s is delay, it is halfway from 2 to 10, at 6.
    object.SetPosition({2, 0});
    Steps(10);
    EXPECT_NEAR(object.Position().x, 6, 1e-3f);
    Steps(5);
    EXPECT_NEAR(object.Position().x, 10, 1e-3f);
    Steps(10);
    EXPECT_EQ(object.Position().x, 2);
    Steps(5);
    EXPECT_EQ(trace, "done");
}

TEST_F(Tweens, ASequencePlaysInOrderAndSkipsNothingInALongFrame)
{
    Tween::Sequence(owner)
        .AppendCallback(Mark("a"))
        .Append(Tween::Move(owner, object, {4, 0}, 0.04f))
        .Join(Tween::Scale(owner, object, 3, 0.02f).OnComplete(Mark("b")))
        .AppendInterval(0.02f)
        .Append(Tween::Move(owner, object, {4, 4}, 0.04f).SetEase(Ease::Linear))
        .AppendCallback(Mark("c"))
        .SetLoops(2)
        .OnComplete(Mark("!"));
    // One round lasts 0.1 s: 0.04 for the first move with the scaling beside it, 0.02 of waiting
    // and 0.04 for the second move. At 0.08 s the second move is half done, so y is 2.
    world.Frame(0.08);
    EXPECT_LT(Distance(object.Position(), {4, 2}), 1e-3f);
    EXPECT_EQ(trace, "ab");
    world.Frame(0.09);
    world.Frame(0.09);
    EXPECT_EQ(trace, "abcabc!");
    EXPECT_EQ(object.Position(), (Vec2{4, 4}));
}

TEST_F(Tweens, EndWithTheirOwnerOrTargetWithoutCompleting)
{
    auto& doomed = Make<Owner>();
    const Tween byOwner = Tween::Delay(&doomed, 0.1f, Mark("owner"));
    const Tween byTarget = Tween::Move(owner, object, {1, 1}, 0.1f).OnComplete(Mark("target"));
    Tween::Delay(owner, 0.1f, Mark("killed")).Kill();
    // A delay of 99 s cannot run out within this test, so the mark must come from Complete.
    Tween::Delay(owner, 99, Mark("forced")).Complete();
    doomed.GetObject().Destroy();
    object.Destroy();
    Steps(10);
    EXPECT_EQ(trace, "forced");
    EXPECT_FALSE(byOwner.IsActive() || byTarget.IsActive());
}

TEST_F(Tweens, ASecondCompletionActionStaysAndRunsAfterTheFirst)
{
    // OnComplete replaces "a" with "b" but leaves the action added by AlsoOnComplete, which runs
    // after it.
    Tween::Delay(owner, 0.1f, Mark("a")).AlsoOnComplete(Mark("also")).OnComplete(Mark("b"));
    Tween::Delay(owner, 0.1f, Mark("killed")).AlsoOnComplete(Mark("killed too")).Kill();
    Tween::Delay(owner, 99, nullptr).AlsoOnComplete(Mark(" forced")).Complete();
    Steps(10);
    // " forced" comes first because Complete runs its actions at once, before any step.
    EXPECT_EQ(trace, " forcedbalso");
}

TEST_F(Tweens, OnlyUnscaledOnesPlayWhileTimeIsStopped)
{
    world.clock.SetTimeScale(0);
    Tween::Delay(owner, 0.1f, Mark("scaled"));
    Tween::Delay(owner, 0.1f, Mark("unscaled")).SetUnscaled();
    Steps(10);
    EXPECT_EQ(trace, "unscaled");
}

TEST_F(Tweens, JumpsArcShakesReturnAndPathsPause)
{
    Tween::Jump(owner, object, {4, 0}, 3, 1, 0.2f).SetEase(Ease::Linear);
    Steps(5);
    EXPECT_LT(Distance(object.Position(), {2, 3}), 1e-3f);
    Steps(5);

    Tween::Shake(owner, object, 0.3f, 1, 20);
    Steps(3);
    EXPECT_GT(Distance(object.Position(), {4, 0}), 0.1f);
    // Starts while the first shake has the object displaced. It must still come to rest at (4, 0),
    // not at the displaced point.
    Tween::Shake(owner, object, 0.3f, 1, 20);
    Steps(20);
    EXPECT_LT(Distance(object.Position(), {4, 0}), 1e-3f);

    const Tween path = Tween::Path(owner, object, {{5, 0}, {5, 3}}, 0.4f).SetEase(Ease::Linear);
    // The path is 1 + 3 = 4 units long, so half the time covers 2 units: past the corner and up to
    // (5, 1).
    Steps(10);
    path.Pause();
    Steps(50);
    EXPECT_LT(Distance(object.Position(), {5, 1}), 1e-3f);
    path.Play();
    Steps(10);
    EXPECT_EQ(object.Position(), (Vec2{5, 3}));
}

TEST_F(Tweens, AnEndlessSequenceKeepsItsBeat)
{
    Tween::Sequence(owner).AppendInterval(0.25f).AppendCallback(Mark("x")).SetLoops(Tween::Forever);
    world.Run(100.1);
    // 0.25 s is 12.5 steps of 0.02 s, so the remainder of each round has to carry over. Rounds
    // stretched to 13 steps would give about 385 marks instead of 400.
    EXPECT_EQ(trace.size(), 400U);
}

} // namespace
