#pragma once

#include "core/ui/BaseUI.h"

/// The event's still picture of the player bar, and the banner that introduces its hero.
class EventSceneUIController final : public BaseUI {
public:
    void Initialize() override;
    /// Slides the hero's banner in for a while.
    void Introduce(float seconds);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Image, portrait);
    UI_FIELD(ui::Label, nickname, accLevel, gold, dia);
    UI_FIELD(ui::Widget, playerBar, heroBanner);
};
