/*
 * A view bound at construction to one quest record, which it keeps by reference for its whole
 * life.
 */
#pragma once

#include "engine/ui/View.h"

class UIInventoryItem;
struct QuestRepeatInformation;

/// A repeat quest, with how many times over it can be claimed.
class UIRepeatQuestSlotItem : public ui::View {
public:
    explicit UIRepeatQuestSlotItem(const QuestRepeatInformation* quest) : quest(*quest) {}

    void Refresh();
    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Reward();

    // Refers to the caller's record, not a copy, so the record must outlive this view. The
    // constructor dereferences its pointer, which must not be null.
    const QuestRepeatInformation& quest;

    UI_FIELD(UIInventoryItem, item);
    UI_FIELD(ui::Label, descText, cumulativeText);
    UI_FIELD(ui::Bar, fill);
    UI_FIELD(ui::Button, rewardButton);
    UI_FIELD(ui::Widget, cumulativeGO, redNoti);
};
