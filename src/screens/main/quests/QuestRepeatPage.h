#pragma once

#include "core/ui/UITabGroup.h"

class UIRepeatQuestSlotItem;

/// The quests that pay again each time their target is met.
class QuestRepeatPage : public Page {
public:
    void Initialize() override;
    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Widget, contents);
    UI_ARRAY(UIRepeatQuestSlotItem, itemList);
};
