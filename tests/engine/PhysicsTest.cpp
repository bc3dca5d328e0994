/*
 * Builds small scenes of circle and box colliders, lets steps pass, and checks who met whom, what
 * overlap queries return and where bodies end up. A Witness writes its object's enter and exit
 * calls into one string, so a test compares a whole history. Where several meet in one step, the
 * expected strings list them in creation order. Two tests reduce a long crowd simulation to one
 * number and compare that exactly.
 */
#include "engine/physics/Physics.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "support/WorldTest.h"

#include <bit>

namespace {

struct Witness final : Component {
    void OnTriggerEnter(Collider& other) override
    {
        seen += "+" + other.GetObject().name;
        // Runs after the entry is written, so a callback that destroys or switches off objects
        // still leaves its own "+name" in the record.
        if (onEnter)
            onEnter();
    }
    void OnTriggerExit(Collider& other) override { seen += "-" + other.GetObject().name; }

    std::string seen;
    std::function<void()> onEnter;
};

class Contacts : public WorldTest {
protected:
    // Gives the object a collider but no Body. Callers that want a box pass radius 0 and replace
    // the shape with SetBox.
    static Object& Round(std::string name, Vec2 position, float radius)
    {
        Object& object = World::SceneRoot().CreateChild(std::move(name));
        object.SetPosition(position);
        object.AddComponent<Collider>().SetCircle(radius);
        return object;
    }

    static Witness& Trigger(float radius)
    {
        Object& object = Round("trigger", {}, radius);
        object.GetComponent<Collider>()->SetTrigger(true);
        return object.AddComponent<Witness>();
    }

    /// The pushes between bodies add up in floats, so the order in which pairs meet is part of the
    /// game: a churning crowd, packed against a wall, with a wide body among it and bodies of
    /// several sizes coming and going, must land on the very same places as it always has.
    std::uint64_t ChurningCrowdFingerprint(int count)
    {
        Random random(11);
        Round("wall", {0, -1}, 0).GetComponent<Collider>()->SetBox({12, 1});
        Object& wide = Round("wide", {3, 4}, 4.5f);
        wide.AddComponent<Body>().mass = 20;
        std::vector<Object*> crowd;
        const auto spawn = [&] {
            Object& walker = Round("walker", {random.Range(-6.0f, 6.0f), random.Range(0.0f, 9.0f)},
                random.Range(0.2f, 0.6f));
            walker.AddComponent<Body>().mass = random.Range(0.5f, 2.0f);
            crowd.push_back(&walker);
        };
        for (int i = 0; i < count; ++i)
            spawn();
        std::uint64_t fingerprint = 14695981039346656037ULL;
        for (int step = 0; step < 200; ++step) {
            if (step % 7 == 3) {
                const auto gone =
                    crowd.begin() + random.Range(0, static_cast<int>(crowd.size()) - 1);
                (*gone)->Destroy();
                // Erased before the spawn, whose push_back may invalidate iterators. The crowd
                // keeps its size, but walkers behind the gap move down one place.
                crowd.erase(gone);
                spawn();
            }
            // Steps 5, 27 and 49 switch a walker on, steps 16, 38 and 60 switch one off. The index
            // follows the step, so it need not be the same walker: among 24, step 16 takes index
            // 16 and step 27 index 3.
            if (step % 11 == 5)
                crowd[static_cast<std::size_t>(step) % crowd.size()]->SetActive(step % 22 == 5);
            for (Object* walker : crowd)
                walker->GetComponent<Body>()->velocity = Vec2{-walker->Position().x, -2} * 0.8f;
            wide.GetComponent<Body>()->velocity = {
                std::sin(static_cast<float>(step) * 0.1f), -0.5f};
            Steps(1);
            // Each coordinate is mixed in by xor and then multiplied, so the walkers' order counts
            // too. The wide body is not mixed in; it shows only through the walkers it pushes.
            for (const Object* walker : crowd) {
                for (const float coordinate : {walker->Position().x, walker->Position().y})
                    fingerprint =
                        (fingerprint ^ std::bit_cast<std::uint32_t>(coordinate)) * 1099511628211ULL;
            }
        }
        return fingerprint;
    }

    // Keeps the order in which the query returned them, so comparing with "abc" checks that order
    // too.
    static std::string Names(const std::vector<Collider*>& colliders)
    {
        std::string names;
        for (const Collider* collider : colliders)
            names += collider->GetObject().name;
        return names;
    }
};

TEST_F(Contacts, ATriggerSeesWhatWasInsideWhatPassesAndWhatReturns)
{
    Object& inside = Round("a", {1, 0}, 0.5f);
    // Radii 2 and 0.5 meet while the centers are within 2.5. At height 1.5 that holds for x from
    // -2 to 2, so b comes in and goes out again.
    Round("b", {-4, 1.5f}, 0.5f).AddComponent<Body>().velocity = {10, 0};
    Steps(1);
    const Witness& witness = Trigger(2);
    Trigger(1);
    Steps(50);
    EXPECT_EQ(witness.seen, "+a+b-b");
    // Switching off ends the contact without an exit call, so the return shows as a second "+a"
    // with no "-a" between.
    inside.SetActive(false);
    inside.SetActive(true);
    Steps(1);
    EXPECT_EQ(witness.seen, "+a+b-b+a");
}

TEST_F(Contacts, NoneIsDeliveredOnceEitherPartyHasGone)
{
    Round("a", {1, 0}, 0.1f);
    Object& second = Round("b", {0, 1}, 0.1f);
    Round("c", {-1, 0}, 0.1f);
    Witness& bomb = Trigger(2);
    // Destroys b while the bomb is being told of a, in the very step that would have brought "+b".
    bomb.onEnter = [&] { second.Destroy(); };
    Witness& bullet = Trigger(2);
    bullet.onEnter = [&] { bullet.GetObject().SetActive(false); };
    Steps(2);
    EXPECT_EQ(bomb.seen, "+a+c");
    EXPECT_EQ(bullet.seen, "+a");
}

TEST_F(Contacts, WideTriggersRoundOnePointSeeEachCrossingOfTheirEdges)
{
    // Ranges round a fortress: wide circles about one point, two of them alike.
    Witness& near = Trigger(5);
    Witness& far = Trigger(7);
    Witness& wide = Trigger(7);
    // A solid of radius 0.5 meets near up to 5.5 from the center and far up to 7.5: a is in both,
    // b in far alone, c in neither.
    Object& a = Round("a", {1, 0}, 0.5f);
    Object& b = Round("b", {6, 0}, 0.5f);
    Object& c = Round("c", {9, 0}, 0.5f);
    Steps(1);
    const auto expectSeen = [&](std::string_view nearly, std::string_view farther) {
        EXPECT_EQ(near.seen, nearly);
        EXPECT_EQ(far.seen, farther);
    };
    expectSeen("+a", "+a+b");
    Steps(3);
    expectSeen("+a", "+a+b");
    b.SetPosition({3, 0});
    a.SetPosition({7.2f, 0});
    Steps(1);
    expectSeen("+a-a+b", "+a+b");
    c.SetPosition({0, -7.4f});
    Steps(2);
    expectSeen("+a-a+b", "+a+b+c");
    Object& d = Round("d", {0, 2}, 0.5f);
    Steps(1);
    expectSeen("+a-a+b+d", "+a+b+c+d");
    EXPECT_EQ(wide.seen, far.seen);

    // A trigger that was off starts afresh: all four solids enter again, with no exits written.
    wide.GetObject().SetActive(false);
    wide.GetObject().SetActive(true);
    Steps(1);
    EXPECT_EQ(wide.seen, "+a+b+c+d+a+b+c+d");
    // The reach grows to 8.5, which takes in a at 7.2 and c at 7.4 though neither has moved.
    near.GetComponent<Collider>()->SetCircle(8);
    Steps(1);
    expectSeen("+a-a+b+d+a+c", "+a+b+c+d");
    far.GetObject().SetPosition({20, 0});
    c.SetPosition({0, -9});
    Steps(1);
    expectSeen("+a-a+b+d+a+c-c", "+a+b+c+d-a-b-c-d");
    // A destroyed solid leaves no "-d" in any record.
    d.Destroy();
    a.SetPosition({14, 0});
    Steps(2);
    expectSeen("+a-a+b+d+a+c-c-a", "+a+b+c+d-a-b-c-d+a");
    EXPECT_EQ(wide.seen, "+a+b+c+d+a+b+c+d-c-a");
    near.GetObject().Destroy();
    b.SetPosition({0, 6.8f});
    Steps(1);
    EXPECT_EQ(wide.seen, "+a+b+c+d+a+b+c+d-c-a");
    b.SetPosition({0, 7.8f});
    Steps(1);
    EXPECT_EQ(wide.seen, "+a+b+c+d+a+b+c+d-c-a-b");
}

TEST_F(Contacts, WideTriggersRoundOnePointSeeABoxReachInWhileItsCenterStaysOut)
{
    Witness& near = Trigger(5);
    Witness& far = Trigger(7);
    Object& wall = Round("w", {6, 0}, 0);
    Collider& side = *wall.GetComponent<Collider>();
    side.SetBox({1, 1});
    Object& bar = Round("b", {0, 9}, 0);
    bar.GetComponent<Collider>()->SetBox({0.2f, 6});
    bar.SetLocalRotation(90);
    // The wall spans x from 5.5 to 6.5, within far alone; widened to 3 it starts at 4.5, within
    // near too. The bar lies flat at y = 9, beyond both; upright it comes down to 6, within far
    // alone.
    Steps(1);
    EXPECT_EQ(near.seen, "");
    EXPECT_EQ(far.seen, "+w");
    // Its center never crosses an edge: the box grows across one, and turns across another.
    side.SetBox({3, 1});
    Steps(1);
    bar.SetLocalRotation(0);
    Steps(1);
    EXPECT_EQ(near.seen, "+w");
    EXPECT_EQ(far.seen, "+w+b");
    side.SetBox({1, 1});
    bar.SetLocalRotation(90);
    Steps(1);
    EXPECT_EQ(near.seen, "+w-w");
    EXPECT_EQ(far.seen, "+w+b-b");
}

TEST_F(Contacts, ManyWideTriggersRoundOnePointSeeASolidLeaveThemAll)
{
    for (const int count : {255, 256}) {
        SCOPED_TRACE(count);
        std::vector<Witness*> ranges;
        // Radii rise by 1/64, from 4 to about 7.98 for 256 triggers, so no two edges coincide and
        // all lie between the two places of a.
        for (int i = 0; i < count; ++i)
            ranges.push_back(&Trigger(4 + static_cast<float>(i) / 64));
        Object& a = Round("a", {1, 0}, 0.5f);
        Steps(2);
        a.SetPosition({30, 0});
        Steps(2);
        for (const Witness* range : ranges)
            EXPECT_EQ(range->seen, "+a-a");
        World::SceneRoot().DestroyChildren();
        Steps(1);
    }
}

TEST_F(Contacts, ANarrowTriggerSeesWhatJustTouchesItAmongFewSolidsAsAmongMany)
{
    for (const int others : {0, 120}) {
        SCOPED_TRACE(others);
        for (int i = 0; i < others; ++i)
            Round("far", {100.0f + static_cast<float>(i), 50}, 0.2f);
        // Touching counts as meeting: the ball's distance of 1 equals 0.5 + 0.5, and the wall's
        // lower side is at 3 - 5 / 2 = 0.5. These numbers are exact in floats; others might round
        // to a gap.
        Witness& bullet = Trigger(0.5f);
        // Each touches it just at its edge; the wall's center lies well outside its reach.
        Object& ball = Round("a", {1, 0}, 0.5f);
        Round("w", {0, 3}, 0).GetComponent<Collider>()->SetBox({6, 5});
        Steps(1);
        bullet.GetObject().SetPosition({0, -5});
        Steps(1);
        ball.SetPosition({0, -6});
        Steps(1);
        EXPECT_EQ(bullet.seen, "+a+w-a-w+a");
        World::SceneRoot().DestroyChildren();
        Steps(1);
    }
}

TEST_F(Contacts, QueriesSeeTurnScaleAndMovesSinceTheLastStep)
{
    Round("a", {2, 2}, 0.2f);
    Object& mover = Round("b", {2, -2}, 0.2f);
    Round("c", {0, 5}, 1).SetLocalScale({-3, 3});
    Object& plank = Round("d", {-6, 0}, 0);
    plank.GetComponent<Collider>()->SetBox({1, 8});
    // No step runs in this test, so the queries must read present places. Turned by 45 the long
    // box points at {2, 2}, by -45 at {2, -2}.
    EXPECT_EQ(Names(Physics::OverlapBox({}, {6, 0.5f}, 45)), "a");
    EXPECT_EQ(Names(Physics::OverlapBox({}, {6, 0.5f}, -45)), "b");
    // The scale makes c's radius 3 whatever its sign, so c comes down to y = 2.
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 2.1f)), "c");
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 5)), "abc");
    mover.SetPosition({});
    plank.SetRotation(90);
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 2.1f)), "bcd");
    EXPECT_EQ(Names(Physics::OverlapBox({-2, 1}, {1, 1}, 45)), "d");
}

TEST_F(Contacts, QueriesSeeWhatMovedWithItsHolderOrChangedItsShape)
{
    Object& holder = World::SceneRoot().CreateChild("holder");
    Object& held = holder.CreateChild("a");
    Collider& round = held.AddComponent<Collider>().SetCircle(0.5f);
    Round("b", {3, 0}, 0.5f);
    Steps(1);
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 1)), "a");
    holder.SetPosition({0, 5});
    EXPECT_EQ(Names(Physics::OverlapCircle({}, 1)), "");
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 5}, 1)), "a");
    holder.SetLocalScale(4);
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 6.9f}, 0.1f)), "a");
    holder.SetLocalScale(1);
    holder.SetRotation(90);
    held.SetLocalPosition({1, 0});
    Steps(1);
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 6}, 0.1f)), "a");
    EXPECT_EQ(Names(Physics::OverlapCircle({2.5f, 6}, 0.1f)), "");
    round.SetCircle(3);
    EXPECT_EQ(Names(Physics::OverlapCircle({2.5f, 6}, 0.1f)), "a");
    EXPECT_EQ(Names(Physics::OverlapCircle({-3.5f, 6}, 0.1f)), "");
    // The offset turns with the holder: {0, 1} becomes {-1, 0} and the center moves from {0, 6} to
    // {-1, 6}. The query is then 2.5 away instead of 3.5, against a reach of 3.1.
    round.SetOffset({0, 1});
    EXPECT_EQ(Names(Physics::OverlapCircle({-3.5f, 6}, 0.1f)), "a");
}

TEST_F(Contacts, ACrowdStopsAtAnObstacleAndSpreadsOut)
{
    Round("wall", {}, 2);
    std::vector<Body*> crowd;
    for (int i = 0; i < 12; ++i) {
        // All twelve start on one point, where no line between centers tells which way to push
        // them apart.
        Object& walker = Round("walker", {0, 6}, 0.5f);
        walker.AddComponent<Witness>();
        crowd.push_back(&walker.AddComponent<Body>());
    }
    for (int step = 0; step < 1000; ++step) {
        for (Body* body : crowd)
            body->velocity = -body->GetObject().Position().Normalized() * 2;
        Steps(1);
    }
    int touching = 0;
    for (const Body* body : crowd) {
        const Vec2 position = body->GetObject().Position();
        EXPECT_GT(position.Length(), 2.499f);
        // Counts a walker only if meeting the wall is its latest event. No collider here is set as
        // a trigger, yet the walkers must be told of the wall.
        touching += body->GetComponent<Witness>()->seen.ends_with("+wall") ? 1 : 0;
        for (const Body* other : crowd)
            EXPECT_TRUE(other == body || Distance(position, other->GetObject().Position()) > 0.6f);
    }
    EXPECT_GE(touching, 8);
}

TEST_F(Contacts, ABodyIsDrawnMovingEvenlyThoughStepsAndFramesDiffer)
{
    Object& object = Round("a", {}, 0.5f);
    object.AddComponent<Body>().velocity = {45, 0};
    Frames(1);
    // A speed of 45 and one unit a frame go with frames of 1/45 second.
    for (int frame = 0; frame < 45; ++frame) {
        const float before = object.DrawPosition().x;
        Frames(1);
        EXPECT_NEAR(object.DrawPosition().x - before, 1, 1e-3f);
    }
    // Placing an object moves its drawn position at once, with no frame between.
    object.SetPosition({});
    EXPECT_EQ(object.DrawPosition(), Vec2{});
}

TEST_F(Contacts, AFewCrowdedBodiesSpreadAlikeBitForBit)
{
    EXPECT_EQ(ChurningCrowdFingerprint(24), 18181176761149474757u);
}

TEST_F(Contacts, ManyCrowdedBodiesSpreadAlikeBitForBit)
{
    EXPECT_EQ(ChurningCrowdFingerprint(150), 15549151156773977856u);
}

} // namespace
