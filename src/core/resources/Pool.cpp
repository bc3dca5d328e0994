/*
 * Moves copies between live, which are only counted, and idle, which wait in a queue. Spawn reuses
 * the front of the queue or builds a new copy; Despawn lowers the count and lets CheckingInPool
 * queue the copy. A Member component on each copy leads back to the pool and marks whether the
 * copy is idle.
 */
#include "core/resources/Pool.h"

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

/// Ties a copy to its pool.
class Pool::Member final : public Component {
public:
    explicit Member(Pool& pool) : pool(pool) {}

    /// A live copy that is destroyed, with its parent say, frees its place under the limit.
    ~Member() override
    {
        // The pool may go before its copies, and a copy that Despawn has taken off the count must
        // not be taken off twice.
        if (pool && !idleSinceFrame)
            --pool->currentSpawnCount;
    }

    Ref<Pool> pool;
    // Empty while the copy is live.
    std::optional<std::int64_t> idleSinceFrame;
};

Pool::Pool(const Template& original, Object& parent)
    : original(original), root(parent.CreateChild("Root_" + original.name))
{
}

Pool* Pool::Of(const Object& copy)
{
    const auto* member = copy.GetComponent<Member>();
    return member ? member->pool.Get() : nullptr;
}

Object& Pool::Holder()
{
    // The holder can be destroyed while the pool lives on, so it is made anew when needed.
    if (!root)
        root = World::SceneRoot().CreateChild("Root_" + original.name);
    return *root;
}

Object* Pool::TakeIdle()
{
    while (!idle.empty() && !idle.front())
        idle.pop_front();
    // The front has been idle longest, so if it came back in this frame, the others did too and a
    // new copy has to be built.
    if (idle.empty() || idle.front()->idleSinceFrame == Clock::Current().FrameCount())
        return nullptr;
    Member& member = *idle.front();
    idle.pop_front();
    member.idleSinceFrame.reset();
    member.GetObject().BeginNewLife();
    return &member.GetObject();
}

Object& Pool::Spawn(Vec2 position, float rotation, Object* parent)
{
    Object& home = parent ? *parent : Holder();
    Object* copy = TakeIdle();
    const bool isReused = copy != nullptr;
    if (!isReused) {
        copy = &original.Build(home);
        copy->AddComponent<Member>(*this);
    } else if (parent || copy->Parent() != &home) {
        copy->SetParent(home);
    }
    Unused = false;
    ++currentSpawnCount;
    copy->Teleport(position);
    copy->SetRotation(rotation);
    // A reused copy was switched off on its return and is placed before it wakes; a new one
    // follows its template.
    copy->SetActive(isReused || original.active);
    return *copy;
}

void Pool::Despawn(Object& copy)
{
    if (copy.GetComponent<Member>()->idleSinceFrame)
        return;
    --currentSpawnCount;
    CheckingInPool(copy);
    if (copy.Parent() != &Holder())
        copy.SetParent(Holder());
}

void Pool::CheckingInPool(Object& copy)
{
    Member& member = *copy.GetComponent<Member>();
    if (member.idleSinceFrame)
        return;
    // Marked before the deactivation, so that a handler which returns the copy again meets the
    // early exit.
    member.idleSinceFrame = Clock::Current().FrameCount();
    idle.emplace_back(member);
    copy.SetActive(false);
    copy.StopRoutinesAndTweens();
}

void Pool::ClearAll()
{
    for (const Ref<Object>& copy : GetPoolList())
        copy->Destroy();
    idle.clear();
}

std::vector<Ref<Object>> Pool::GetPoolList() const
{
    std::vector<Ref<Object>> copies;
    for (const Ref<Member>& member : idle)
        if (member)
            copies.emplace_back(member->GetObject());
    return copies;
}
