/*
 * Offers battle code one entry to the run state, the game speed and the currency signal, which
 * live in GameState and PlayerEvents; the manager itself holds just two flags. Initialize
 * registers it and subscribes it to hero growth, which leads to OpenCombatPowerUp.
 */
#include "battle/managers/InGameManager.h"

#include "battle/BattleEvents.h"
#include "battle/dungeon/DungeonManager.h"
#include "battle/managers/FortressManager.h"
#include "core/system/GameState.h"
#include "engine/scene/Clock.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

bool InGameManager::IsGamePlay()
{
    return GameState::IsGamePlay();
}

void InGameManager::SetGamePlay(bool value)
{
    GameState::SetGamePlay(value);
}

float InGameManager::GameSpeed()
{
    return GameState::GameSpeed();
}

void InGameManager::SetGameSpeed(float value)
{
    GameState::SetGameSpeed(value);
}

float InGameManager::GameDeltaTime()
{
    // A frame of 0.02 seconds at speed 2 counts as 0.04.
    return Clock::Current().DeltaTime() * GameSpeed();
}

Signal<>& InGameManager::OnCurrencyRefreshAction()
{
    return PlayerEvents::Instance().currencyChanged;
}

void InGameManager::CurrencyRefresh()
{
    OnCurrencyRefreshAction().Emit();
}

void InGameManager::Initialize()
{
    GameState::SetBattleManager(*this);
    // The speed is kept outside this object, so a value from an earlier battle would otherwise
    // carry over.
    SetGameSpeed(1);
    PlayerEvents::Instance().heroStrengthened.SubscribeOnce(this, [this] { OpenCombatPowerUp(); });
    CurrencyRefresh();
}

void InGameManager::DungeonStart()
{
    DungeonManager::Instance().OnDungeonStart();
}

Fortress& InGameManager::GetFortress() const
{
    return FortressManager::Instance().GetFortress();
}

void InGameManager::OpenCombatPowerUp()
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // Copied, because the update below changes the total. From 1200 to 1500 the event carries 300;
    // a loss is announced as a negative number, and no change not at all.
    const BigInt before = player.GetTotalCombatPower();
    const BigInt change = player.UpdateTotalCombatPower() - before;
    if (!change.IsZero())
        BattleEvents::Instance().combatPowerChanged.Emit(change);
}
