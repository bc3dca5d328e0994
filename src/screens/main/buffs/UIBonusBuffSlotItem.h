#pragma once

#include "screens/main/buffs/BuffCard.h"

/// The lasting bonus to attack, defence and health, which every activation of a buff feeds.
class UIBonusBuffSlotItem : public BuffCard {
public:
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_LevelUp();

    UI_ARRAY(ui::Label, statTexts);
};
