#pragma once

#include <functional>
#include <string>
#include <vector>

enum class AdKind { Interstitial, Rewarded };

/// An advertising network, holding at most one loaded advertisement of each kind. Callbacks run on
/// the main thread, possibly before the call returns.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(
        const std::vector<std::string>& testDeviceIds, std::function<void()> onReady) = 0;
    virtual void Load(
        AdKind kind, const std::string& unitId, std::function<void(bool loaded)> onDone) = 0;
    virtual bool CanShow(AdKind kind) const = 0;
    /// Uses up the loaded advertisement. `onClosed` runs exactly once.
    virtual void Show(AdKind kind, std::function<void(bool watched)> onClosed) = 0;
};
