/*
 * Runs a timer from each activation that ends in a despawn, with isAlreadyDespawn telling
 * OnDisable whether the timer or somebody else switched the copy off.
 */
#include "core/resources/AutoPoolDespawn.h"

#include "core/resources/PoolManager.h"
#include "core/system/Fixed.h"
#include "core/system/GameState.h"
#include "engine/scene/DataReader.h"

void AutoPoolDespawn::Read(const DataReader& data)
{
    destTime = data["destTime"].Float(destTime);
}

void AutoPoolDespawn::OnEnable()
{
    isAlreadyDespawn = false;
    StartRoutine(CoDespawn());
}

void AutoPoolDespawn::OnDisable()
{
    StopAllRoutines();
    if (!isAlreadyDespawn && !IsDestroyed() && PoolManager::HasInstance())
        PoolManager::Instance().DelayDespawn(GetObject());
}

Routine AutoPoolDespawn::CoDespawn()
{
    co_await Fixed::WaitForSeconds(destTime);
    co_await WaitUntil(GameState::IsGamePlay);
    // Set before the call, because Despawn deactivates the copy and OnDisable would otherwise
    // queue a second return.
    isAlreadyDespawn = true;
    PoolManager::Instance().Despawn(GetObject());
}
