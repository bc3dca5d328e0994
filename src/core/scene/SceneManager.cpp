/*
 * Switches scenes in deferred steps: Unload destroys the old one, then LoadRequested builds the
 * new one from its registered builder. Activating the new object wakes its BaseScene, which calls
 * SignupBaseScene to become active and be set up. LoadSceneAsync unloads at once, shows the
 * loading screen, and then takes the same road through LoadSceneStandard.
 */
#include "core/scene/SceneManager.h"

#include "core/scene/BaseScene.h"
#include "core/sound/SoundManager.h"
#include "core/system/GameState.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"

namespace {

constexpr float loadingScreenSeconds = 1;

} // namespace

BaseScene* SceneManager::ActiveScene() const
{
    return activeScene.Get();
}

std::string_view SceneManager::ActiveSceneName() const
{
    return activeScene ? std::string_view(activeScene->GetObject().name) : std::string_view();
}

bool SceneManager::IsKnown(std::string_view sceneName) const
{
    const bool known = builders.contains(sceneName);
    if (!known)
        Log::Error("There is no scene \"{}\"", sceneName);
    return known;
}

void SceneManager::LoadSceneStandard(std::string_view sceneName)
{
    // An earlier request has already queued both actions, so only the name is replaced: asking for
    // Dungeon and then Event in one frame gives a single switch, to Event.
    if (!IsKnown(sceneName) || std::exchange(requested, sceneName))
        return;
    // Two actions, so that the old scene is freed before the new one looks for its managers.
    World::Defer([this] { Unload(); });
    World::Defer([this] { LoadRequested(); });
}

void SceneManager::Unload()
{
    // After LoadSceneAsync this runs a second time with no active scene, and the signal is not
    // repeated.
    if (activeScene)
        sceneUnloading.Emit();
    World::SceneRoot().DestroyChildren();
}

void SceneManager::LoadRequested()
{
    // Cleared before the scene is built, so that its set-up can request another switch.
    const std::string sceneName = *std::exchange(requested, std::nullopt);
    // Whatever the old scene did with its last breath is undone too.
    World::SceneRoot().DestroyChildren();
    SoundManager::Instance().StopAll();
    Clock::Current().SetTimeScale(1);
    GameState::Reset();

    // Created inactive, so the builder can set initializeEvent before the scene wakes and uses it.
    Object& object = World::SceneRoot().CreateChild(sceneName, false);
    builders.at(sceneName)(object);
    object.SetActive(true);
    OnSceneLoadComplete();
    sceneLoaded.Emit(sceneName);
}

void SceneManager::LoadSceneAsync(std::string_view sceneName)
{
    if (isSceneLoading || !IsKnown(sceneName))
        return;
    isSceneLoading = true;
    World::Defer([this] { Unload(); });
    // The name is copied, since the caller's view may be gone when the action runs.
    World::Defer([this, name = std::string(sceneName)] { StartRoutine(CoLoad(name)); });
}

Routine SceneManager::CoLoad(std::string sceneName)
{
    // The interface made here belongs to no scene, and goes with the switch.
    UIManager::Instance().ActivateLoading();
    co_await WaitForSecondsRealtime(loadingScreenSeconds);
    LoadSceneStandard(sceneName);
}

void SceneManager::SignupBaseScene(BaseScene& scene)
{
    activeScene = scene;
    Log::Guard("a scene's set-up", [&] { scene.Initialize(); });
    // Reached even when the set-up fails, thanks to the guard; otherwise LoadSceneAsync would
    // refuse from then on.
    isSceneLoading = false;
}

void SceneManager::OnSceneLoadComplete()
{
    // Forgotten before the call, so a callback may install one for the next switch.
    if (const auto callback = std::exchange(onSceneLoadCompleteCallback, nullptr))
        callback();
}
