#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

class RarityItem;
class UIEquipementItem;
struct EquipProgress;

/// What both panels show of a piece: its card, its bar of experience and its bonus.
class EquipementPanel : public ui::View {
protected:
    /// `bonusFormat` is how the percentage is written.
    void ShowPiece(int index, const EquipProgress& progress, std::string_view bonusFormat);

    UI_FIELD(UIEquipementItem, equipementItem);
    UI_FIELD(ui::Bar, fillImage);
    UI_FIELD(ui::Label, abilityText);
};

/// The equip page's panel on the chosen piece, with what can be done to it.
class EquipementInformation : public EquipementPanel {
public:
    EquipementInformation(ui::Handler onEquipOrRelease, ui::Handler onLevelUp)
        : onEquipOrRelease(std::move(onEquipOrRelease)), onLevelUp(std::move(onLevelUp))
    {
    }

    /// Without a piece it shows the outline of `type`.
    void Initialize(int index, E::EquipType type);

protected:
    ui::Node Layout() override;

private:
    ui::Handler onEquipOrRelease;
    ui::Handler onLevelUp;

    UI_FIELD(ui::Widget, equipInformation, noneEquipInformation, maxLevelButton);
    UI_FIELD(RarityItem, rarityText);
    UI_FIELD(ui::Label, nameText);
    UI_FIELD(ui::Image, emptyEquipTypeImage);
    UI_FIELD(ui::Button, equipButton, levelUpButton);
};

/// The level-up page's panel: a piece as it is, or as it would be.
class EquipementLevelUpInformation : public EquipementPanel {
public:
    void Initialize(int index, const EquipProgress& progress);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, levelText);
    UI_FIELD(ui::Widget, upImage);
};
