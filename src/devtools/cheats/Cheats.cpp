/*
 * Subscribes to scene loading and, whenever the in-game scene has loaded, creates the cheat panel
 * and then the clear-count label. Other scenes are ignored.
 */
#include "devtools/cheats/Cheats.h"

#include "core/scene/SceneManager.h"
#include "core/ui/UIManager.h"
#include "devtools/cheats/UIStage.h"
#include "devtools/cheats/ZTEST.h"
#include "engine/base/Log.h"

void Cheats::Install()
{
    Log::Info("Cheats are on");
    SceneManager::Instance().sceneLoaded.Subscribe([](std::string_view scene) {
        if (scene != SceneName::InGame)
            return;
        UIManager::Instance().CreateSceneUI<ZTEST>();
        UIManager::Instance().CreateSceneUI<UIStage>();
    });
}
