#pragma once

#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct WorldOptions {
    std::uint64_t seed = 1;
    /// Seconds since the epoch at which a virtual wall clock starts; none reads the system's.
    std::optional<double> virtualWallTime;
    /// Empty keeps the settings in memory.
    std::filesystem::path settingsFile;
};

/// One run of the game: its time, chance, settings, objects and shared state. The application or a
/// test owns it, one at a time, and everything in it dies with it.
class World {
public:
    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool Exists() { return current != nullptr; }
    /// Throws when there is none.
    static World& Current() { return current ? *current : ThrowNoWorld(); }

    /// This run's one `T`, default-made on first use: the home of state and signals that would
    /// otherwise be static. They are destroyed after all objects, last made first.
    template <class T>
    static T& Shared()
    {
        if (T* found = FindShared<T>())
            return *found;
        return *static_cast<T*>(Current().AddShared(detail::TypeIndex<T>(), std::make_shared<T>()));
    }

    /// Null when there is no world or it has no `T`.
    template <class T>
    static T* FindShared()
    {
        const std::uint32_t type = detail::TypeIndex<T>();
        return current && type < current->sharedByType.size()
            ? static_cast<T*>(current->sharedByType[type])
            : nullptr;
    }

    /// Its children are destroyed by a scene switch.
    static Object& SceneRoot() { return *Current().sceneRoot; }
    /// Its children last as long as the world.
    static Object& PersistentRoot() { return *Current().persistentRoot; }

    /// Runs `action` at the end of this frame, once destroyed objects are gone.
    static void Defer(std::function<void()> action);

    /// Advances by `seconds` of real time: physics steps (fixed updates, bodies, contacts, their
    /// routines), updates, routines, tweens, late updates, then `Settle`.
    void Frame(double seconds = Clock::FrameSeconds);
    /// Runs whole frames for that much real time.
    void Run(double seconds);
    /// Frees destroyed objects and runs deferred actions. Never call it from inside a frame.
    void Settle();

    /// Whether the world is being torn down.
    bool IsEnding() const { return ending; }
    int ObjectCount() const { return objectCount; }

    Clock clock;
    Random random;
    Random cosmeticRandom;
    Settings settings;

private:
    friend class Component;
    friend class Object;
    struct Schedule;

    [[noreturn]] static World& ThrowNoWorld();
    void* AddShared(std::uint32_t type, std::shared_ptr<void> value);
    void Enlist(Component& component);
    void Bury(Object& object);
    void FreeDestroyed();

    static inline World* current = nullptr;

    bool ending = false;
    int objectCount = 0;
    /// Counts every change to an object's transform; an object keeps the count of its last.
    std::uint64_t transformChanges = 0;
    std::vector<void*> sharedByType;
    std::vector<std::shared_ptr<void>> shared;
    std::unique_ptr<Schedule> schedule;
    std::unique_ptr<Object> persistentRoot;
    std::unique_ptr<Object> sceneRoot;
};
