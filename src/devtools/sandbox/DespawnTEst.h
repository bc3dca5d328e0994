#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

/// Logs each time its object is switched off, as when it goes back to its pool.
class DespawnTEst final : public Component {
public:
    void OnDisable() override { Log::Info("Check : {}", GetObject().name); }
};
