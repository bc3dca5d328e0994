#pragma once

#include "engine/ui/View.h"

/// After an advertisement buff began, ended or grew: tells the heroes, the player bar and the red
/// dot.
void ApplyAdsBuffs();

/// What the buffs' cards and the bonus buff's share: an icon that shines while the buff works, a
/// level, and the progress toward the next.
class BuffCard : public ui::View {
protected:
    ui::Node Emblem(const std::string& name);
    void ShowWorking(bool working);
    void ShowProgress(int progress, int needed, bool isMax);
    void Celebrate();

    UI_FIELD(ui::Widget, bg, rays, icon);
    UI_FIELD(ui::Label, levelText);
    UI_FIELD(ui::Bar, fill);
    UI_FIELD(ui::Button, levelUpButton);
};
