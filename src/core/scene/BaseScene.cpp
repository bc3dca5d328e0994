/*
 * Signs the scene up on waking, and SceneManager then calls Initialize. Pools and cached templates
 * are cleared first, so the set-up that follows can spawn.
 */
#include "core/scene/BaseScene.h"

#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Log.h"

void BaseScene::Awake()
{
    SceneManager::Instance().SignupBaseScene(*this);
}

void BaseScene::Initialize()
{
    PoolManager::Instance().Initialize();
    ResourceManager::Instance().Initialize();
    if (initializeEvent)
        initializeEvent();
    ExtendInitialize();
    Log::Info("BaseScene Initialize");
}
