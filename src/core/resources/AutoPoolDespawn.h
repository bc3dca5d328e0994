#pragma once

#include "engine/scene/Component.h"

class DataReader;

/// Sends its copy back to the pool after a while, as soon as the battle is in play. A copy that
/// somebody else deactivates goes back a frame later.
class AutoPoolDespawn final : public Component {
public:
    /// Seconds of game time, counted from each activation.
    float destTime = 1;

    /// Keys: "destTime" (1).
    void Read(const DataReader& data);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoDespawn();

    bool isAlreadyDespawn = false;
};
