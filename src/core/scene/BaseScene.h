#pragma once

#include "core/scene/SceneManager.h"

/// The component that stands for a scene. On waking it becomes the active scene and sets it up.
class BaseScene : public Component {
public:
    /// Makes the scene's contents: after the pools are emptied, before `ExtendInitialize`.
    std::function<void()> initializeEvent;

    /// The active scene if it is a `T`, or null.
    template <class T>
    static T* GetScene()
    {
        return dynamic_cast<T*>(SceneManager::Instance().ActiveScene());
    }

    void Awake() final;
    virtual void Initialize();

protected:
    /// The scene class's own set-up.
    virtual void ExtendInitialize() {}
};
