#pragma once

#include "engine/scene/Object.h"

#include <deque>

struct Template;

/// The copies of one template: how many are live, and the idle ones, oldest first. A copy is not
/// reused in the frame it came back, since callers up the stack may still hold it.
class Pool final : public Tracked {
public:
    /// The holder of its copies is made under `parent`.
    Pool(const Template& original, Object& parent);

    /// The pool that made `copy`, or null when none did or that pool is gone.
    static Pool* Of(const Object& copy);

    Object& Spawn(Vec2 position, float rotation, Object* parent);
    /// Does nothing for a copy that is idle already.
    void Despawn(Object& copy);
    /// Makes a copy idle where it is, without lowering the live count.
    void CheckingInPool(Object& copy);
    /// Destroys the idle copies.
    void ClearAll();

    const Template& Original() const { return original; }
    std::vector<Ref<Object>> GetPoolList() const;
    int GetSpawnCount() const { return currentSpawnCount; }

    /// Cleared by every spawn.
    bool Unused = true;

private:
    class Member;

    Object& Holder();
    Object* TakeIdle();

    const Template& original;
    Ref<Object> root;
    std::deque<Ref<Member>> idle;
    int currentSpawnCount = 0;
};
