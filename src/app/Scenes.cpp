#include "app/Scenes.h"

#include "core/scene/BaseScene.h"
#include "core/ui/UIManager.h"
#include "screens/title/TitleManager.h"
#include "screens/title/TitleScene.h"

void RegisterScenes()
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register<TitleScene>(
        SceneName::Title, [](TitleScene&) { UIManager::Instance().CreateSceneUI<TitleManager>(); });
}
