#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/base/Signal.h"

#include <map>

class BaseScene;

namespace SceneName {

inline constexpr std::string_view Title = "TitleScene";
inline constexpr std::string_view InGame = "InGameScene";
inline constexpr std::string_view Dungeon = "DungeonScene";
inline constexpr std::string_view Event = "EventScene";
inline constexpr std::string_view Cut = "CutScene";

} // namespace SceneName

/// Knows the scenes by name, keeps the active one and switches between them. A switch destroys all
/// that is under `World::SceneRoot()`, ends its sounds, and puts the time scale and the game speed
/// back to 1.
class SceneManager final : public GenericSingleton<SceneManager, Lifetime::Run> {
public:
    /// `T` is a `BaseScene`; `contents` becomes its `initializeEvent`.
    template <class T>
    void Register(std::string_view sceneName, std::function<void(T&)> contents = {})
    {
        builders[std::string(sceneName)] = [contents = std::move(contents)](Object& object) {
            T& scene = object.AddComponent<T>();
            if (contents)
                scene.initializeEvent = [&scene, contents] { contents(scene); };
        };
    }

    /// Switches at the end of the frame, so any handler may ask. Of several requests the last
    /// counts; an unknown name is an error and changes nothing.
    void LoadSceneStandard(std::string_view sceneName);
    /// Closes the scene, shows the loading screen for a second, then switches. Does nothing
    /// while such a switch is under way.
    void LoadSceneAsync(std::string_view sceneName);

    void SignupBaseScene(BaseScene& scene);
    /// Runs `onSceneLoadCompleteCallback`, if any, and forgets it. Every switch ends with this.
    void OnSceneLoadComplete();

    /// Null between scenes.
    BaseScene* ActiveScene() const;
    /// Empty between scenes.
    std::string_view ActiveSceneName() const;
    bool IsSceneLoading() const { return isSceneLoading; }

    std::function<void()> onSceneLoadCompleteCallback;
    /// The scene is about to be destroyed.
    Signal<> sceneUnloading;
    /// The scene of that name has been set up.
    Signal<std::string_view> sceneLoaded;

private:
    bool IsKnown(std::string_view sceneName) const;
    void Unload();
    void LoadRequested();
    Routine CoLoad(std::string sceneName);

    std::map<std::string, std::function<void(Object&)>, std::less<>> builders;
    std::optional<std::string> requested;
    Ref<BaseScene> activeScene;
    bool isSceneLoading = false;
};
