#pragma once

#include "core/scene/BaseScene.h"

/// One dungeon run, of the type and level left in `LocalCache`.
class DungeonScene final : public BaseScene {
protected:
    void ExtendInitialize() override;
};
