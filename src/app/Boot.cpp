#include "app/Boot.h"

#include "app/ApplicationOptions.h"
#include "app/Scenes.h"
#include "core/scene/SceneManager.h"
#include "core/system/MainSystem.h"
#include "engine/audio/Audio.h"

void Boot(const ApplicationOptions& options)
{
    if (!options.headless)
        Audio::Current().Open();

    MainSystem::Instance().Boot({.IsLocal = options.local});

    RegisterScenes();
    SceneManager::Instance().LoadSceneStandard(SceneName::Title);
}
