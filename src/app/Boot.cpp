/*
 * Starts the managers and connects purchases, then readies the scenes and templates before it asks
 * for the title.
 */
#include "app/Boot.h"

#include "app/ApplicationOptions.h"
#include "app/Scenes.h"
#include "app/ServerBoot.h"
#include "core/scene/SceneManager.h"
#include "core/system/MainSystem.h"
#include "engine/scene/Templates.h"
#include "screens/shop/store/PurchaseFlow.h"

void Boot(const ApplicationOptions& options)
{
    MainSystem::Instance().Boot({.IsLocal = options.local,
        .startServices = [&] { StartServices(options); },
        .startAds = StartAds});

    PurchaseFlow::Connect();
    // The title is loaded by name below, so its class must be known first.
    RegisterScenes();
    Templates::Current().LoadFiles();
    SceneManager::Instance().LoadSceneStandard(SceneName::Title);
}
