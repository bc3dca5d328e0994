/*
 * Plays the advertising network from memory: a load records its unit id, and showing removes that
 * record before `screen` asks the question, so a second show needs another load.
 */
#include "services/ads/TestAdService.h"

#include "engine/scene/World.h"

void TestAdService::Initialize(const std::vector<std::string>&, std::function<void()> onReady)
{
    World::Defer(std::move(onReady));
}

void TestAdService::Load(AdKind kind, const std::string& unitId, std::function<void(bool)> onDone)
{
    if (hasInventory)
        loadedUnits[kind] = unitId;
    onDone(hasInventory);
}

void TestAdService::Show(AdKind kind, std::function<void(bool)> onClosed)
{
    if (loadedUnits.erase(kind) == 0)
        onClosed(false);
    else
        screen.Ask(kind, std::move(onClosed));
}
