#pragma once

#include "core/ui/BasePopup.h"

/// The cut-in that announces a boss: a red band sweeps across the screen for two seconds.
class UIBossAppearPopup final : public BasePopup {
public:
    /// While one is showing a second is dropped, with its action.
    static void Open(bool isDungeon, const std::function<void()>& onCloseAction);

protected:
    ui::Node Layout() override;

private:
    void ShowStageBoss();
    void ShowDungeonBoss();
    void ShowBoss(const std::string& enemyId);
    void Animate();
    Routine CoClose(std::function<void()> onCloseAction);

    UI_FIELD(ui::Widget, band, words, figure);
    UI_FIELD(ui::Label, stageText, nameText);
    UI_FIELD(ui::FigureView, spine);
};
