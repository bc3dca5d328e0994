/*
 * Keeps one pool for each template name and makes it at the first spawn. Returning needs no name,
 * since a copy leads to its own pool through Pool::Of. Delayed returns run as routines of this
 * manager, so they go on when the copy itself is deactivated. CoUnusedPoolCheck marks the pools,
 * waits, and removes those whose mark no spawn has cleared.
 */
#include "core/resources/PoolManager.h"

#include "core/resources/Pool.h"
#include "core/resources/ResourceManager.h"
#include "core/scene/BaseScene.h"
#include "core/system/Fixed.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

namespace {

constexpr float unusedPoolSeconds = 180;

void DestroyStray(Object& object)
{
    Log::Info("<color=red>{}</color>", object.name);
    object.Destroy();
}

} // namespace

// Defined here, where Pool is a complete type, as the map of unique_ptr needs; the same holds for
// the destructor.
PoolManager::PoolManager() = default;

PoolManager::~PoolManager() = default;

void PoolManager::Initialize()
{
    poolDict.clear();
}

Pool* PoolManager::FindPool(std::string_view objectName) const
{
    const auto found = poolDict.find(objectName);
    return found == poolDict.end() ? nullptr : found->second.get();
}

Ref<Object> PoolManager::Spawn(std::string_view objectName, Vec2 position, float rotation,
    Object* parent, bool useOriginPosition, bool useOriginRotation)
{
    Pool* pool = FindPool(objectName);
    if (!pool) {
        const Template* original = ResourceManager::Instance().Load(objectName);
        if (!original)
            return nullptr;
        const BaseScene* scene = SceneManager::Instance().ActiveScene();
        auto made =
            std::make_unique<Pool>(*original, scene ? scene->GetObject() : World::SceneRoot());
        pool = poolDict.emplace(objectName, std::move(made)).first->second.get();
    }
    return pool->Spawn(useOriginPosition ? pool->Original().position : position,
        useOriginRotation ? pool->Original().rotation : rotation, parent);
}

Ref<Object> PoolManager::SpawnWithInMaxCount(std::string_view objectName, int maxCount,
    Vec2 position, float rotation, Object* parent, bool useOriginPosition, bool useOriginRotation)
{
    // With a maxCount of 3, a spawn passes while 0 to 3 copies are live and is refused at 4. A
    // name without a pool has no live copies and passes.
    if (const Pool* pool = FindPool(objectName); pool && pool->GetSpawnCount() > maxCount)
        return nullptr;
    return Spawn(objectName, position, rotation, parent, useOriginPosition, useOriginRotation);
}

void PoolManager::Despawn(Ref<Object> copy, const std::function<void()>& complete)
{
    if (!copy.AnyLife())
        return;
    // A handle from an earlier life tests false although its object still exists. The copy then
    // stays with its new user, but `complete` runs all the same.
    if (copy) {
        if (Pool* pool = Pool::Of(*copy))
            pool->Despawn(*copy);
        else
            DestroyStray(*copy);
    }
    if (complete)
        complete();
}

void PoolManager::DelayDespawn(Ref<Object> copy, float delay, std::function<void()> onComplete)
{
    StartRoutine(CoDespawnAfter(std::move(copy), delay, std::move(onComplete)));
}

void PoolManager::DelayDespawn(Ref<Object> copy)
{
    StartRoutine(CoDespawnNextFrame(std::move(copy)));
}

// The handle may go stale during the wait; Despawn sorts that out, so the copy can be returned
// early by other means.
Routine PoolManager::CoDespawnAfter(Ref<Object> copy, float delay, std::function<void()> onComplete)
{
    co_await Fixed::WaitForSeconds(delay);
    Despawn(copy, onComplete);
}

Routine PoolManager::CoDespawnNextFrame(Ref<Object> copy)
{
    co_await NextFrame();
    Despawn(copy);
}

void PoolManager::CheckingInPool(Object& copy)
{
    if (Pool* pool = Pool::Of(copy))
        pool->CheckingInPool(copy);
    else
        DestroyStray(copy);
}

std::vector<Ref<Object>> PoolManager::GetPoolList(std::string_view objectName) const
{
    const Pool* pool = FindPool(objectName);
    return pool ? pool->GetPoolList() : std::vector<Ref<Object>>();
}

int PoolManager::GetSpawnCount(std::string_view objectName) const
{
    const Pool* pool = FindPool(objectName);
    return pool ? pool->GetSpawnCount() : 0;
}

void PoolManager::RemovePool(std::string_view key)
{
    // Taken out of the map first, with the extracted node keeping the pool alive until ClearAll is
    // done. Live copies then find no pool, which is why they are destroyed on their return.
    if (const auto found = poolDict.find(key); found != poolDict.end())
        poolDict.extract(found).mapped()->ClearAll();
}

// A copy of the keys, since the sweep waits between names and removes entries, either of which
// could spoil an iterator into the map.
std::vector<std::string> PoolManager::PoolNames() const
{
    std::vector<std::string> names;
    names.reserve(poolDict.size());
    for (const auto& entry : poolDict)
        names.push_back(entry.first);
    return names;
}

Routine PoolManager::CoUnusedPoolCheck()
{
    for (;;) {
        for (const std::string& name : PoolNames()) {
            co_await NextFrame();
            // Looked up again because the pool may have been removed during the wait. A pool
            // marked now and spawned from ten seconds later survives the coming sweep, and is
            // marked afresh in the next round.
            if (Pool* pool = FindPool(name))
                pool->Unused = true;
        }
        co_await WaitForSeconds(unusedPoolSeconds);
        // There is no wait between listing and lookup here, so the result is used untested; adding
        // one would call for the test above.
        for (const std::string& name : PoolNames())
            if (FindPool(name)->Unused)
                RemovePool(name);
    }
}
