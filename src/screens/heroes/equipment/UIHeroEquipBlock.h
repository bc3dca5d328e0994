#pragma once

#include "engine/ui/View.h"

class UIEquipSlotItem;
class UITutorial;

/// The growth popup's row of what its hero wears, with the buttons that change all four slots.
class UIHeroEquipBlock : public ui::View {
public:
    void Refresh(const std::string& heroId);

protected:
    ui::Node Layout() override;

private:
    ui::Node SlotButton(int slot);
    void OnClick_Equipement(int slot);
    void OnClick_EquipeAutoRelease();
    void OnClick_EquipementAutoEquipe();
    void ShowChange();

    std::string characterIndex;

    UI_ARRAY(UIEquipSlotItem, slots);
    UI_ARRAY(ui::Button, equipedList);
    UI_ARRAY(ui::Widget, equipNotis);
    UI_ARRAY(UITutorial, equipTutorials);
    UI_FIELD(ui::Button, equipementAutoReleaseButton, equipementAutoEquipeButton);
};
