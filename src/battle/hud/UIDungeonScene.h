#pragma once

#include "core/ui/BaseUI.h"

class BaseEnemy;
class BossGauges;

/// The dungeon's screen: its title, the boss's health, the countdown whose end fails the run, the
/// repeat toggle and the way out.
class UIDungeonScene final : public BaseUI {
public:
    void Initialize() override;
    void OnSpawnBoss(BaseEnemy& boss);
    void OnClick_Sequence();
    /// Stops the world and asks whether to leave, which is neither a win nor a loss.
    void OnClick_Undo();

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Image, sequenceCheckImage);
    UI_FIELD(ui::Widget, bossRoot);
    UI_FIELD(ui::Label, dungeonLevelText);
    UI_FIELD(ui::Bar, bossHpFill, timeFill);
    BossGauges* gauges = nullptr;
};
