#include "app/Scenes.h"

#include "core/scene/BaseScene.h"

void RegisterScenes()
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register<BaseScene>(SceneName::Title);
}
