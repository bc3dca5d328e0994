/*
 * Tests the view before touching the pool; callers must expect an empty handle, also at the limit.
 */
#include "core/resources/PassingEffect.h"

#include "core/resources/PoolManager.h"
#include "engine/graphics/WorldView.h"

Ref<Object> SpawnPassingEffect(std::string_view name, int mostAlive, Vec2 position)
{
    if (!WorldView::Current().IsSeen())
        return nullptr;
    return PoolManager::Instance().SpawnWithInMaxCount(name, mostAlive, position);
}
