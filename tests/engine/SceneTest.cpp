/*
 * Drives a live world through whole frames and compares what its objects, clock, signals and
 * random numbers did with exact expectations. Hook order is judged as text: a component appends a
 * word for each hook to a string owned by the test, which reads it between frames. Destruction
 * comes in two stages, OnDisable at once and OnDestroy as frames run, so handles are checked while
 * an object is still in between. Positions are set in one space and read back in the other.
 */
#include "engine/base/Signal.h"
#include "support/WorldTest.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

using Scene = WorldTest;

/// Writes its hooks into a shared line of text. They are private, which must not hide them.
class Diarist final : public Component {
public:
    // The string is held by reference and must outlive the component, because OnDisable and
    // OnDestroy still write to it during teardown.
    explicit Diarist(std::string& diary) : diary(diary) {}
    std::function<void()> onUpdate;

private:
    void Awake() override { diary += "awake "; }
    void OnEnable() override { diary += "enable "; }
    void Start() override { diary += "start "; }
    void FixedUpdate() override { diary += "fixed "; }
    void Update() override
    {
        diary += "update ";
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { diary += "late "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }

    std::string& diary;
};

struct Plain : Component {};
struct Derived final : Plain {};

TEST_F(Scene, HooksFollowTheLifeOfTheWholeBranch)
{
    std::string diary;
    // Each call empties the diary, so an expectation sees just the hooks that ran since the call
    // before.
    const auto take = [&] { return std::exchange(diary, {}); };
    Object& parent = World::SceneRoot().CreateChild("parent", false);
    parent.CreateChild().AddComponent<Diarist>(diary);
    // The child is active itself, but its inactive parent holds back even Awake.
    Frames(1);
    EXPECT_EQ(take(), "");

    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(take(), "awake enable start fixed update late ");

    // Both switches act at once, without a frame between them. Awake and Start are not repeated
    // for a component that has had them.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(take(), "disable enable fixed update late ");

    parent.Destroy();
    EXPECT_EQ(take(), "disable ");
    Frames(2);
    EXPECT_EQ(take(), "destroy ");
    EXPECT_EQ(world.ObjectCount(), 2);
}

TEST_F(Scene, AHandlerMayFinishAfterDestroyingItsOwnBranch)
{
    std::string diary;
    const Ref<Object> window = World::SceneRoot().CreateChild("window");
    const Ref<Diarist> button = window->CreateChild().AddComponent<Diarist>(diary);
    button->onUpdate = [&] {
        // The button goes first and its window after it, in the middle of the button's own Update.
        // The window's handle turns empty at once, yet the object stays readable through it until
        // the handler has finished.
        button->GetObject().Destroy();
        window->Destroy();
        EXPECT_FALSE(window);
        EXPECT_EQ(window->name, "window");
    };
    Frames(1);
    // There is no "late" because the component was disabled before LateUpdate came round.
    EXPECT_EQ(diary, "awake enable start fixed update disable destroy ");
    EXPECT_THROW(button->SetEnabled(false), std::logic_error);
}

TEST_F(Scene, ANewLifeEmptiesHandlesToTheObjectButNotToItsChildren)
{
    const Ref<Plain> component = Make<Derived>();
    const Ref<Object> object = component->GetObject();
    const Ref<Object> child = object->CreateChild();
    const Ref<Object> lasting = object.AnyLife();
    // The object stays where it is but counts as a new one: plain handles to it and its component
    // turn empty, those from AnyLife go on, and a handle made afterwards differs from an old one.
    object->BeginNewLife();

    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_TRUE(child);
    ASSERT_TRUE(lasting);
    EXPECT_NE(Ref(lasting.Get()), object);
    // The component was made as Derived, so the lookup has to accept a base type.
    EXPECT_EQ(lasting->GetComponent<Plain>(), component.AnyLife().Get());
    EXPECT_EQ(lasting->GetComponent<Diarist>(), nullptr);
}

TEST_F(Scene, EveryChildIsDisabledThoughOneLeavesMeanwhile)
{
    struct Leaver final : Component {
        // Leaves the list of children while the parent is going through it. As the first child it
        // would make a walk by index skip the Diarist that slides into its place.
        void OnDisable() override { GetObject().SetParent(World::PersistentRoot()); }
    };
    std::string diary;
    Object& parent = World::SceneRoot().CreateChild();
    Object& leaver = parent.CreateChild();
    leaver.AddComponent<Leaver>();
    parent.CreateChild().AddComponent<Diarist>(diary);
    parent.SetActive(false);
    EXPECT_EQ(diary, "awake enable disable ");
    EXPECT_TRUE(leaver.IsActive());
    // The world outlives the local diary, so the Diarist has to be finished off before the test
    // returns.
    parent.Destroy();
    world.Settle();
}

TEST_F(Scene, TransformsComposeAndInvert)
{
    Object& parent = World::SceneRoot().CreateChild();
    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    Object& child = parent.CreateChild();
    child.SetLocalPosition({1, 0});
    // (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2), then moved to (10, 2).
    EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-5f);
    child.SetPosition({6, 0});
    // The way back: (6, 0) lies (-4, 0) from the parent, which turns back to (0, 4) and halves to
    // (0, 2).
    EXPECT_LT(Distance(child.LocalPosition(), {0, 2}), 1e-5f);
    // A parent placed under its own child would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(Scene, AHolderThatMovesTurnsOrScalesCarriesWhatItHolds)
{
    Object& parent = World::SceneRoot().CreateChild();
    Object& child = parent.CreateChild();
    child.SetLocalPosition({1, 2});
    parent.SetLocalScale(2);
    // The world transform is read between changes to the holder, so a cached one that was not
    // refreshed would show.
    EXPECT_EQ(child.WorldTransform().origin, (Vec2{2, 4}));
    child.SetPosition({4, 4});
    EXPECT_EQ(child.LocalPosition(), (Vec2{2, 2}));
    parent.SetLocalScale(1);
    parent.SetLocalPosition({3, 0});
    EXPECT_EQ(child.WorldTransform().origin, (Vec2{5, 2}));
    parent.SetLocalPosition({});
    parent.SetLocalRotation(90);
    EXPECT_LT(Distance(child.WorldTransform().origin, {-2, 2}), 1e-5f);
    parent.SetLocalRotation(0);
    child.SetPosition({7, 1});
    EXPECT_EQ(child.LocalPosition(), (Vec2{7, 1}));
    EXPECT_EQ(child.WorldTransform().origin, (Vec2{7, 1}));
}

TEST_F(Scene, APositionSetUnderHoldersIsTheInverseBitForBit)
{
    struct Case {
        const char* name;
        Vec2 grandparentAt;
        Vec2 parentAt;
        float parentTurn;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<Vec2> points{{3.5f, -2.25f}, {1e-30f, 7e20f}, {0, 5}, {-0.0f, 3}, {-0.0f, -1},
        {2, -0.0f}, {infinity, 1}, {std::nanf(""), 4}};
    for (const Case& c : std::vector<Case>{{"holders", {}, {}, 0},
             {"holders at minus zero", {-0.0f, -0.0f}, {-0.0f, -0.0f}, -0.0f},
             {"a moved grandparent", {0.3f, -7}, {}, 0}, {"a turned parent", {}, {}, 30}}) {
        Object& grandparent = World::SceneRoot().CreateChild();
        grandparent.SetLocalPosition(c.grandparentAt);
        Object& parent = grandparent.CreateChild();
        parent.SetLocalPosition(c.parentAt);
        parent.SetLocalRotation(c.parentTurn);
        Object& child = parent.CreateChild();
        for (const Vec2 point : points) {
            child.SetPosition(point);
            const Vec2 expected = parent.WorldTransform().Inverse().Apply(point);
            // Bits are compared because == takes -0 for 0 and never finds a NaN equal to itself.
            for (const auto axis : {&Vec2::x, &Vec2::y})
                EXPECT_EQ(std::bit_cast<std::uint32_t>(child.LocalPosition().*axis),
                    std::bit_cast<std::uint32_t>(expected.*axis))
                    << c.name << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(Scene, TheClockScalesStepsAndDoesNotCatchUp)
{
    world.Run(1);
    EXPECT_EQ(world.clock.StepCount(), 50);
    world.clock.SetTimeScale(0.5f);
    world.Run(1);
    // At half speed a second adds 25 steps of 0.02 s instead of 50.
    EXPECT_EQ(world.clock.StepCount(), 75);
    world.Frame(3600);
    // An hour in a single frame adds just two steps, while the wall time takes all of it: 1 + 1 +
    // 3600 seconds.
    EXPECT_EQ(world.clock.StepCount(), 77);
    EXPECT_NEAR(world.clock.WallTime(), StartTime + 3602, 1e-3);
}

TEST_F(Scene, SignalsTolerateChangesAndFaultsDuringAnEmit)
{
    auto signal = std::make_unique<Signal<int>>();
    std::string heard;
    auto& doomed = Make<Plain>();
    auto& repeated = Make<Plain>();
    signal->Subscribe([&](int) {
        doomed.GetObject().Destroy();
        signal->Subscribe([&](int) { heard += "late "; });
        throw std::runtime_error("boom");
    });
    signal->Subscribe(&doomed, [&](int) { heard += "doomed "; });
    signal->SubscribeOnce(&repeated, [&](int) { heard += "replaced "; });
    // A second subscription by the same owner takes the place of its first, so "replaced " is not
    // heard.
    signal->SubscribeOnce(&repeated, [&](int n) { heard += std::to_string(n); });
    // Destroys the signal from inside its own Emit, which must still return normally.
    signal->Subscribe([&](int) { signal.reset(); });
    signal->Emit(7);
    EXPECT_EQ(heard, "7");
    EXPECT_NE(TakeErrors().find("boom"), std::string::npos);
}

TEST(Worlds, NothingSurvivesIntoTheNextAndTheSeedRepeats)
{
    Ref<Object> survivor;
    std::vector<int> rolls;
    for (int run = 0; run < 2; ++run) {
        const World world({.seed = 5});
        EXPECT_EQ(World::Shared<std::string>(), "");
        World::Shared<std::string>() = "used";
        // Draws from the other generator in the second run alone, to show that it does not shift
        // the game's rolls.
        if (run == 1)
            Random::Cosmetic().Next();
        rolls.push_back(Random::Game().Range(0, 1000000));
        survivor = World::PersistentRoot().CreateChild();
    }
    EXPECT_FALSE(survivor);
    EXPECT_EQ(rolls[0], rolls[1]);
}

} // namespace
