/*
 * Pairs scene names with their classes, so that a scene can be loaded by name alone. Some pairs
 * come with a function that joins the scene to a screen.
 */
#include "app/Scenes.h"

#include "app/scenes/DungeonScene.h"
#include "app/scenes/InGameScene.h"
#include "battle/event/EventScene.h"
#include "battle/story/CutScene.h"
#include "battle/story/CutSceneController.h"
#include "core/ui/UIManager.h"
#include "screens/shop/store/UIEventPackagePopup.h"
#include "screens/title/TitleManager.h"
#include "screens/title/TitleScene.h"

void RegisterScenes()
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register<InGameScene>(SceneName::InGame);
    scenes.Register<DungeonScene>(SceneName::Dungeon);
    // The scene only holds a callback for its end; which popup that opens is decided here.
    scenes.Register<EventScene>(
        SceneName::Event, [](EventScene& scene) { scene.onFinished = UIEventPackagePopup::Open; });
    scenes.Register<CutScene>(SceneName::Cut,
        [](CutScene&) { UIManager::Instance().CreateSceneUI<CutSceneController>(); });
    scenes.Register<TitleScene>(
        SceneName::Title, [](TitleScene&) { UIManager::Instance().CreateSceneUI<TitleManager>(); });
}
