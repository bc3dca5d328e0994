#include "app/Scenes.h"

#include "app/scenes/DungeonScene.h"
#include "app/scenes/InGameScene.h"
#include "core/ui/UIManager.h"
#include "screens/title/TitleManager.h"
#include "screens/title/TitleScene.h"

void RegisterScenes()
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register<InGameScene>(SceneName::InGame);
    scenes.Register<DungeonScene>(SceneName::Dungeon);
    scenes.Register<TitleScene>(
        SceneName::Title, [](TitleScene&) { UIManager::Instance().CreateSceneUI<TitleManager>(); });
}
