#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"
#include "engine/base/Signal.h"

#include <functional>

class BaseCharacter;
class BaseEnemy;
struct StageInformation;

/// What the fight tells its screens. The fight never calls a screen, so it runs just as well with
/// none, as it does in the sandbox and in tests. Each entry names who listens.
struct BattleEvents {
    static BattleEvents& Instance();

    /// `TalkObserver::Show`, `UIActiveSkill::Init` and `UIDealChart::SignUpSlot`.
    Signal<BaseCharacter&> heroJoined;
    /// `UIDealChart::SignDownSlot`.
    Signal<BaseCharacter&> heroLeft;
    /// `UIDealChart::RefreshAttackZone`.
    Signal<> heroStatsRefreshed;
    /// With the signed difference: `UICombatPowerPopup::Open`.
    Signal<const BigInt&> combatPowerChanged;

    /// With the health and its maximum: `UIFortessHpBar::Refresh`.
    Signal<const BigInt&, const BigInt&> fortressHpChanged;
    /// `UIActiveSkill::Recovery`.
    Signal<> fortressHealed;
    /// Raised by the skill that holds the fortress at 1 HP: `UIFortessHpBar::ChangeState`.
    Signal<E::FortressState> fortressStateChanged;

    /// With the whole damage and whether it was critical; the enemy may be dead and pooled by now.
    /// `DamageText`, `HpBar` and the boss panels' `RefreshBoss`.
    Signal<BaseEnemy&, const BigInt&, bool> enemyDamaged;

    /// The player has been away long enough: `UIOfflineRewardPopup::Open`.
    Signal<> offlineRewardDue;

    /// `UIStageInformation::OnStartStage`.
    Signal<const StageInformation&> stageStarted;
    /// `UIStageInformation::StageInfomationDisable`.
    Signal<> stageRestarting;
    /// On a stage, `UIStageMovePopup` closes, then `UIStageInformation::OnBossSpawn`; in a dungeon,
    /// `UIDungeonScene::OnSpawnBoss`.
    Signal<BaseEnemy&> bossSpawned;
    /// `UIBossAppearPopup::Open(isDungeon, onCloseAction)`.
    Signal<bool, const std::function<void()>&> bossAnnounced;
    /// `UIStageInformation::EndBoss`.
    Signal<> bossFightEnded;
    /// `UIVictoryPopup::Open`.
    Signal<> bossDefeated;
    /// `UIDepeatPopup::Open(reasonIsTime, isDungeon)`.
    Signal<bool, bool> partyDefeated;
    /// Whether `UIIdleSituationPopup` is open, which keeps the defeat popup away. May be unset.
    std::function<bool()> isPowerSaving;
    /// The sandbox's current boss, or null. Set only in test mode.
    std::function<BaseEnemy*()> testModeBoss;
};
