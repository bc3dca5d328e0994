#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/base/Signal.h"

/// What a boot needs from the layers above the core.
struct MainSystemStart {
    /// Tables come from the assets, not from the backend.
    bool IsLocal = true;
    /// The developers' sandbox.
    bool IsTestMode = false;
    /// Starts the send queue, the backend and the error reporter, before the core's managers.
    std::function<void()> startServices;
    /// Starts the advertisements, after them.
    std::function<void()> startAds;
};

/// The root of a run. It starts the managers in a fixed order, and tells the services when the
/// application pauses or quits.
class MainSystem final : public GenericSingleton<MainSystem, Lifetime::Run> {
public:
    /// Booting again empties the caches and pools, and starts no service a second time.
    void Boot(const MainSystemStart& starter);

    /// Both are false until the boot has started every manager.
    bool IsLocal() const { return isLocal; }
    bool IsTestMode() const { return isTestMode; }

    void OnApplicationPause(bool isPaused);
    /// Only the first call counts.
    void OnApplicationQuit();

    /// The changed records must be stored at once: a battle is pausing or quitting.
    Signal<> saveNow;
    /// Follows `saveNow`; outside a battle a pause changes nothing.
    Signal<> paused;
    Signal<> resumed;
    Signal<> quitting;

private:
    bool isLocal = false;
    bool isTestMode = false;
    bool hasBooted = false;
    bool hasQuit = false;
};
