/*
 * Drives a world through its frames and takes it apart at the end. Enabled components enter one
 * list for each hook they override, and `Frame` runs those lists phase by phase, with physics,
 * routines and tweens in between. Destruction is only queued while a frame runs; `Settle` frees
 * the queue at the end, when no list is being walked. Shared state is owned in order of creation
 * and released in reverse, after the objects.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/tween/TweenScheduler.h"

// The count belongs to the program, not to a world, so a later world may meet high numbers first.
std::uint32_t detail::NextTypeIndex()
{
    static std::uint32_t count = 0;
    return count++;
}

/// The running components that override one hook, in the order they were enabled.
class UpdateList {
public:
    UpdateList(std::uint8_t hook, void (Component::*call)(), std::string_view name)
        : hook(hook), call(call), name(name)
    {
    }

    void Add(Component& component)
    {
        // A component switched off and on again before `DropIdle` is still listed; the bit keeps
        // it from being called twice.
        if ((component.hooks & hook) == 0 || (component.listed & hook) != 0)
            return;
        component.listed |= hook;
        members.push_back(&component);
    }

    /// Calls those that were listed beforehand and have had their `Start`.
    void Run()
    {
        // Hooks may enlist components meanwhile, which can move the vector's storage: hence the
        // index, the count taken beforehand, and removal only after the loop.
        bool anyIdle = false;
        const std::size_t count = members.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *members[i];
            if (!component.running)
                anyIdle = true;
            else if ((component.hooks & Component::StartHook) == 0)
                Call(component);
        }
        if (anyIdle)
            DropIdle();
    }

    /// Calls each for the only time, including those listed meanwhile.
    void Drain()
    {
        for (std::size_t i = 0; i < members.size(); ++i) {
            Component& component = *members[i];
            // Cleared even for an idle component, which keeps its hook bit and so gets its `Start`
            // when it is enabled again.
            component.listed &= ~hook;
            if (component.running) {
                // With the bit gone, `Add` refuses the component from now on, and the other lists
                // stop skipping it.
                component.hooks &= ~hook;
                Call(component);
            }
        }
        members.clear();
    }

    void DropIdle()
    {
        std::erase_if(members, [this](Component* component) {
            if (!component->running)
                component->listed &= ~hook;
            return !component->running;
        });
    }

private:
    void Call(Component& component) const
    {
        Log::Guard(name, [&] { (component.*call)(); });
    }

    // One bit of `Component::hooks`; the same bit in `listed` marks membership here.
    std::uint8_t hook;
    void (Component::*call)();
    /// Kept with its length, which would otherwise be counted at every call.
    std::string_view name;
    std::vector<Component*> members;
};

struct World::Schedule {
    std::array<UpdateList*, 4> Lists() { return {&start, &fixedUpdate, &update, &lateUpdate}; }

    void Run(UpdateList& list)
    {
        // Whatever was enabled since the last phase starts now, or `list` would pass it over.
        start.Drain();
        list.Run();
    }

    UpdateList start{Component::StartHook, &Component::Start, "Start"};
    UpdateList fixedUpdate{Component::FixedHook, &Component::FixedUpdate, "FixedUpdate"};
    UpdateList update{Component::UpdateHook, &Component::Update, "Update"};
    UpdateList lateUpdate{Component::LateHook, &Component::LateUpdate, "LateUpdate"};
    std::vector<Object*> destroyed;
    std::vector<std::function<void()>> deferred;
};

// Cosmetic draws come from a generator of their own, so they leave the sequence of `random`
// untouched.
World::World(const WorldOptions& options)
    : clock(options.virtualWallTime), random(options.seed),
      cosmeticRandom(Random(~options.seed).Next()), settings(options.settingsFile),
      schedule(std::make_unique<Schedule>()),
      persistentRoot(new Object(*this, nullptr, "Persistent", true)),
      sceneRoot(new Object(*this, nullptr, "Scene", true))
{
    // A constructor that throws runs no destructor, so `current` stays with the other world.
    if (current)
        throw std::logic_error("another world still exists");
    // Must precede the calls below, since `Shared` goes through `Current`.
    current = this;
    // Made first, so that they outlast all other shared state.
    Shared<RoutineScheduler>();
    Shared<TweenScheduler>();
    Shared<Physics>();
}

World::~World()
{
    ending = true;
    for (Object* root : {sceneRoot.get(), persistentRoot.get()}) {
        root->Destroy();
        FreeDestroyed();
    }
    // Actions still waiting are dropped, not run.
    schedule->deferred.clear();
    for (Object* root : {sceneRoot.get(), persistentRoot.get()})
        root->FreeContents();
    // Each entry leaves both tables before its destructor runs at the end of the pass, so that
    // destructor can still find older state but not its own.
    while (!shared.empty()) {
        const std::shared_ptr<void> last = std::move(shared.back());
        shared.pop_back();
        std::ranges::replace(sharedByType, last.get(), nullptr);
    }
    settings.Save();
    current = nullptr;
}

World& World::ThrowNoWorld()
{
    throw std::logic_error("there is no world");
}

void* World::AddShared(std::uint32_t type, std::shared_ptr<void> value)
{
    // Gaps are filled with null: type 5 in a table of 3 grows it to 6. `value` is complete by now,
    // so any state its constructor asked for was added earlier and outlives it.
    if (type >= sharedByType.size())
        sharedByType.resize(type + 1);
    return sharedByType[type] = shared.emplace_back(std::move(value)).get();
}

void World::Defer(std::function<void()> action)
{
    Current().schedule->deferred.push_back(std::move(action));
}

void World::Enlist(Component& component)
{
    for (UpdateList* list : schedule->Lists())
        list->Add(component);
}

void World::Bury(Object& object)
{
    schedule->destroyed.push_back(&object);
}

void World::Frame(double seconds)
{
    auto& routines = Shared<RoutineScheduler>();
    clock.BeginFrame(seconds);
    schedule->start.Drain();
    while (clock.NextStep()) {
        schedule->Run(schedule->fixedUpdate);
        Shared<Physics>().Step();
        routines.Run(Wait::Phase::PhysicsStep);
    }
    schedule->Run(schedule->update);
    routines.Run(Wait::Phase::Frame);
    Shared<TweenScheduler>().Advance(clock.DeltaTime(), clock.UnscaledDeltaTime());
    schedule->Run(schedule->lateUpdate);
    // With time stopped, no physics step comes by to unwind its stopped routines.
    if (clock.TimeScale() == 0)
        routines.Sweep();
    // Comes last because it removes members from the lists that the phases above walk.
    Settle();
}

void World::Run(double seconds)
{
    // Rounded to the nearest whole frame, so a product that falls just short of one loses none;
    // zero or less runs nothing.
    for (auto frames = std::llround(seconds * Clock::FramesPerSecond); frames > 0; --frames)
        Frame();
}

void World::Settle()
{
    // Freed first, so that deferred actions never meet objects destroyed during the frame.
    FreeDestroyed();
    // What these actions defer in turn waits for the next frame.
    for (const auto& action : std::exchange(schedule->deferred, {})) {
        Log::Guard("a deferred action", action);
        FreeDestroyed();
    }
    settings.Save();
}

void World::FreeDestroyed()
{
    // Notifications and destructors may destroy further objects. Those land in the emptied queue
    // and get a pass of their own.
    while (!schedule->destroyed.empty()) {
        const std::vector<Object*> batch = std::exchange(schedule->destroyed, {});
        for (Object* object : batch)
            object->NotifyDestroyed();

        // Routines, tweens and hook lists are cleared of what has stopped while its memory is
        // still valid.
        Shared<RoutineScheduler>().Sweep();
        Shared<TweenScheduler>().Sweep();
        for (UpdateList* list : schedule->Lists())
            list->DropIdle();

        // All are detached before any is freed, since one may be another's descendant.
        std::vector<std::unique_ptr<Object>> detached;
        // The objects are freed together when this vector goes out of scope at the end of the
        // pass.
        detached.reserve(batch.size());
        for (Object* object : batch)
            detached.push_back(object->Detach());
    }
}
