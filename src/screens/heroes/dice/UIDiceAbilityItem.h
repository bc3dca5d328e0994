#pragma once

#include "engine/ui/View.h"

class DiceBoard;

/// One dice slot: its ability and lock, or the star that opens it.
class UIDiceAbilityItem : public ui::View {
public:
    UIDiceAbilityItem(int index, ui::Handler onClick) : index(index), onClick(std::move(onClick)) {}

    void Refresh(const DiceBoard& board);
    void PlayRolled();

protected:
    ui::Node Layout() override;

private:
    int index;
    ui::Handler onClick;

    UI_FIELD(ui::Button, frame);
    UI_FIELD(ui::Image, rarityImage);
    UI_FIELD(ui::Label, abilityText, abilityValueText);
    UI_FIELD(ui::Widget, rankLockImage, lockGO, unlockGO);
};
