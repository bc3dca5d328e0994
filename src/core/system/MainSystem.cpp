/*
 * Brings up the core managers and turns application events into signals. Boot registers the
 * component types, makes sure that each manager exists, and only then initializes them, with the
 * services started before and the advertisements after. Later, pause and quit ask GameState
 * whether a battle exists and emit saveNow ahead of their own signal if so. The hasBooted and
 * hasQuit flags keep the one-time parts from running twice.
 */
#include "core/system/MainSystem.h"

#include "core/resources/AutoPoolDespawn.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundPlayer.h"
#include "core/system/GameState.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"

namespace {

// The strings are the names that the components are registered under, so renaming a class must
// leave its string alone. AutoAudioPlayer has an entry of its own besides its base SoundPlayer,
// because the two read different keys.
void RegisterComponents()
{
    Templates& templates = Templates::Current();
    templates.RegisterComponent<Body>("Body");
    templates.RegisterComponent<Collider>("Collider");
    templates.RegisterComponent<AutoPoolDespawn>("AutoPoolDespawn");
    templates.RegisterComponent<SoundPlayer>("SoundPlayer");
    templates.RegisterComponent<AutoAudioPlayer>("AutoAudioPlayer");
}

/// A manager that was used before the boot keeps the object it made for itself.
template <class Manager>
void Allocate(Object& root)
{
    // HasInstance never creates a manager, while Instance would make one on an object of its own.
    // An instance that is already destroyed does not count, so it gets a successor here.
    if (!Manager::HasInstance())
        root.AddComponent<Manager>();
}

} // namespace

// The order matters: all four managers exist before the first Initialize runs, so one manager can
// reach another without creating it on the side.
void MainSystem::Boot(const MainSystemStart& starter)
{
    // The exchange returns the old value while setting the flag: the first call gets false and so
    // counts as the first boot, and each later call gets true.
    const bool isFirstBoot = !std::exchange(hasBooted, true);
    RegisterComponents();
    Allocate<ResourceManager>(GetObject());
    Allocate<PoolManager>(GetObject());
    Allocate<SceneManager>(GetObject());
    Allocate<SoundManager>(GetObject());

    // Both starters are optional. Calling an empty std::function would throw, hence the second
    // test.
    if (isFirstBoot && starter.startServices)
        starter.startServices();
    // Runs on every boot, not just the first. It goes through Instance because a manager used
    // earlier may sit on another object than this one.
    ResourceManager::Instance().Initialize();
    PoolManager::Instance().Initialize();
    if (isFirstBoot && starter.startAds)
        starter.startAds();

    Log::Info("[MainSystem] Ready Complete");
    // Set last, so that during the first boot both still read false while the starters and
    // managers run. On a later boot they keep their former values up to this point.
    isLocal = starter.IsLocal;
    isTestMode = starter.IsTestMode;
}

// In a battle a pause gives saveNow, then paused, and outside one it gives nothing. A return gives
// resumed in both cases, so a listener may get resumed without a paused before it.
void MainSystem::OnApplicationPause(bool isPaused)
{
    if (!isPaused) {
        resumed.Emit();
    } else if (GameState::HasBattle()) {
        // Must come before paused, so that the request to store the records is out before anything
        // reacts to the pause itself.
        saveNow.Emit();
        paused.Emit();
    }
}

void MainSystem::OnApplicationQuit()
{
    // Marks the quit before any signal goes out, so a second call, even one made by a listener of
    // these signals, ends here.
    if (std::exchange(hasQuit, true))
        return;
    if (GameState::HasBattle())
        saveNow.Emit();
    // Emitted with or without a battle, unlike paused, and after saveNow so that the records are
    // dealt with before the listeners shut down.
    quitting.Emit();
}
