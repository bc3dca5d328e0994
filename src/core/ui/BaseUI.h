#pragma once

#include "engine/ui/View.h"

/// A fixed screen of a scene, found by its class through `UIManager::GetUI`. Make one with
/// `UIManager::CreateSceneUI`, or embed it in another view.
class BaseUI : public ui::View {
public:
    /// Runs at its first frame, and at the first lookup by its class: it must be safe to repeat.
    virtual void Initialize() {}
    virtual void Activate() {}
    virtual void Deactive() {}

    /// Signs it up. An override calls this.
    void Start() override;

protected:
    /// Makes it known to the manager. An override calls this.
    void OnBuilt() override;
};
