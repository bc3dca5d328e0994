#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/base/Rect.h"

#include <vector>

class StageController;

/// The stage scene's six spawn areas, and the way to its stage loop. A dungeon has none.
class StageManager final : public GenericSingleton<StageManager> {
public:
    /// Waves 1 to 3 come from the upper left, top and upper right, 4 to 6 from below in the same
    /// order. Throws std::out_of_range for any other number.
    static Rect GetSpawnBoundByWaveNumber(int wave);
    static Vec2 GetSpawnPointByWaveBound(int wave);
    static std::vector<Vec2> GetSpawnPointsByWaveBound(int wave, int amount);

    StageController& GetStageController() const;
};
