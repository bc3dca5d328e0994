#pragma once

#include "core/ui/UIManager.h"

/// Lists the reward of every hero summon level, with the one that is claimed next marked.
class UISummonLevelRewardPopup : public BasePopup {
public:
    static void Open() { UIManager::Open<UISummonLevelRewardPopup>(); }

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Widget, contents);
};
