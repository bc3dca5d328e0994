#pragma once

#include "core/system/GenericSingleton.h"

#include <map>

class Pool;

/// Hands out copies of templates and takes them back for reuse, one pool for each name and scene.
/// Positions and rotations are in world space. An unknown template gives an empty handle.
class PoolManager final : public GenericSingleton<PoolManager, Lifetime::Run> {
public:
    PoolManager();
    ~PoolManager() override;

    /// Forgets all pools; their copies went with their scene.
    void Initialize();

    /// The `useOrigin` flags take the template's own position or rotation instead.
    Ref<Object> Spawn(std::string_view objectName, Vec2 position = {}, float rotation = 0,
        Object* parent = nullptr, bool useOriginPosition = false, bool useOriginRotation = false);

    /// The `T` of a new copy.
    template <class T>
    Ref<T> Spawn(std::string_view objectName, Vec2 position = {}, float rotation = 0,
        Object* parent = nullptr)
    {
        const Ref<Object> copy = Spawn(objectName, position, rotation, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// Refuses once more than `maxCount` copies are live, so `maxCount` + 1 can be.
    Ref<Object> SpawnWithInMaxCount(std::string_view objectName, int maxCount, Vec2 position = {},
        float rotation = 0, Object* parent = nullptr, bool useOriginPosition = false,
        bool useOriginRotation = false);

    /// Returns the copy, ending its routines and tweens, and runs `complete`. A copy that is idle,
    /// or has been spawned again since the handle was made, is left alone; an object of no pool is
    /// destroyed. For a destroyed one nothing happens, not even `complete`.
    void Despawn(Ref<Object> copy, const std::function<void()>& complete = {});
    /// After `delay` seconds of game time.
    void DelayDespawn(Ref<Object> copy, float delay, std::function<void()> onComplete = {});
    /// In the next frame.
    void DelayDespawn(Ref<Object> copy);

    /// Makes a copy idle where it is, without lowering the live count.
    void CheckingInPool(Object& copy);
    /// The idle copies.
    std::vector<Ref<Object>> GetPoolList(std::string_view objectName) const;
    /// The live copies.
    int GetSpawnCount(std::string_view objectName) const;
    /// Destroys the idle copies now, and the live ones when they come back.
    void RemovePool(std::string_view key);
    /// Keeps removing the pools that nothing was spawned from for three minutes.
    Routine CoUnusedPoolCheck();

private:
    Pool* FindPool(std::string_view objectName) const;
    std::vector<std::string> PoolNames() const;
    Routine CoDespawnAfter(Ref<Object> copy, float delay, std::function<void()> onComplete);
    Routine CoDespawnNextFrame(Ref<Object> copy);

    std::map<std::string, std::unique_ptr<Pool>, std::less<>> poolDict;
};
