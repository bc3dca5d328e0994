#pragma once

#include "core/scene/BaseScene.h"

class MapGenerator;

/// The stage battle. Each time it loads it settles what happened while the player was away or in a
/// dungeon, saves, and asks whether a newer version is out.
class InGameScene final : public BaseScene {
public:
    void Initialize() override;

protected:
    void ExtendInitialize() override;

private:
    void CreateContents();
    void HookPaidAdsBuffs();

    MapGenerator* mapGenerator = nullptr;
};
