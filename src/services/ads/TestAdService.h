#pragma once

#include "services/Prompt.h"
#include "services/ads/AdService.h"

#include <map>

/// Stands in for an advertising network with a short test advertisement of our own.
class TestAdService final : public AdService {
public:
    void Initialize(
        const std::vector<std::string>& testDeviceIds, std::function<void()> onReady) override;
    void Load(AdKind kind, const std::string& unitId, std::function<void(bool)> onDone) override;
    bool CanShow(AdKind kind) const override { return loadedUnits.contains(kind); }
    void Show(AdKind kind, std::function<void(bool)> onClosed) override;

    /// Answered with whether the player watched to the end.
    Prompt<AdKind, bool> screen;
    /// While false every load fails, as when a network has nothing to offer.
    bool hasInventory = true;
    std::map<AdKind, std::string> loadedUnits;
};
