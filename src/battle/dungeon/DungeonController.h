#pragma once

#include "engine/scene/Component.h"

/// One dungeon run: the cut-in, the boss, and the ending, which is handed to the stage scene
/// through `LocalCache`. A key is spent only for a win.
class DungeonController final : public Component {
public:
    enum class Ending { Won, FortressFell, TimeRanOut };

    void Initialize();
    void SpawnBoss();
    /// Only the first ending of a run counts.
    void DungeonClear(Ending ending);
    bool HasEnded() const { return clearCheck; }

private:
    void DungeonSuccess();
    void DungeonFail(Ending ending);

    bool clearCheck = false;
};
