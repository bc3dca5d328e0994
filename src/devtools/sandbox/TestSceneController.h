#pragma once

#include "core/scene/BaseScene.h"

class DataReader;
class TestStage;
struct SandboxSetup;

/// The balance sandbox's scene: hand-set heroes against a hand-set roster. It runs with no backend
/// and no player, so nothing can be saved.
class TestSceneController final : public BaseScene {
public:
    /// An application's `customBoot`: starts the root in local and test mode, loads the tables and
    /// opens the scene that `file` describes. Throws `AssetError` for a faulty file.
    static void Boot(const DataReader& file);

    TestStage& GetStage() const { return *stage; }

private:
    void CreateContents(const SandboxSetup& setup);

    TestStage* stage = nullptr;
};
