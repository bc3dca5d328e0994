#pragma once

#include "core/ui/BaseUI.h"
#include "engine/base/BigInt.h"
#include "engine/base/Signal.h"

class BaseEnemy;
class BossGauges;
struct StageInformation;

/// The head of the stage screen: the kill counter with the boss button, and during a boss fight
/// the boss's health and the time, whose end fails the fight.
class UIStageInformation final : public BaseUI {
public:
    void OnStartStage(const StageInformation& information);
    void RefreshStage();
    void OnBossSpawn(BaseEnemy& boss);
    void RefreshBoss(const BigInt& hp, const BigInt& maxHp);
    void EndBoss();
    /// Fails the boss fight, without a defeat popup.
    void GiveUp();
    void StageInfomationDisable() { stageRoot->SetActive(false); }
    /// While a sheet covers the lower screen the boss's bars take one slim row at the foot of the
    /// band of battle above it, so that the boss stands in the open below the player bar.
    void SetBesideSheet(bool besideSheet);
    /// How high above the bottom of the canvas the band of battle ends; the slim row stands there,
    /// and follows it as a sheet slides.
    void SetBandFoot(float height);
    /// The height kept for the slim row at the foot of the band beside a sheet, with its gap
    /// above, whether or not a boss is up: what stands above it does not jump as a boss comes or
    /// goes. 0 without a sheet.
    float FootRoom() const;

    /// When `FootRoom` changes.
    Signal<> footRoomChanged;

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node StagePanel();
    ui::Node BossPanel();
    void RefreshIcon();
    void OnClick_OpenStageMovePopup();
    void OnClick_SpawnBoss();
    void ShowBossRoot(bool shown);

    UI_FIELD(
        ui::Widget, frame, fillback, stageRoot, bossRoot, bossStepRow, bossBars, bossHpEffectGO);
    UI_FIELD(ui::Button, stageMoveButton, giveUpButton, bossSpawnButton);
    UI_FIELD(ui::Label, stageStepText, enemyClearCountText, bossStepText);
    UI_FIELD(ui::Image, stageIconImage);
    UI_FIELD(ui::Bar, stageFillImage, bossHpFillImage, bossTimeFillImage);
    BossGauges* gauges = nullptr;
    bool isBesideSheet = false;
    float bandFoot = 0;
    int lastEnemyClearCount = 0;
    int lastStageStep = 0;
};
