#pragma once

#include "core/ui/BaseUI.h"
#include "engine/base/BigInt.h"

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
    /// While a sheet covers the lower screen the boss's bars take one slim row, so that the boss
    /// stands in the open in the band of battle above the sheet.
    void SetBesideSheet(bool besideSheet);

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node StagePanel();
    ui::Node BossPanel();
    void RefreshIcon();
    void OnClick_OpenStageMovePopup();
    void OnClick_SpawnBoss();

    UI_FIELD(ui::Widget, frame, fillback, stageRoot, bossRoot, bossStepRow, bossHpEffectGO);
    UI_FIELD(ui::Button, stageMoveButton, giveUpButton, bossSpawnButton);
    UI_FIELD(ui::Label, stageStepText, enemyClearCountText, bossStepText);
    UI_FIELD(ui::Image, stageIconImage);
    UI_FIELD(ui::Bar, stageFillImage, bossHpFillImage, bossTimeFillImage);
    BossGauges* gauges = nullptr;
    int lastEnemyClearCount = 0;
    int lastStageStep = 0;
};
