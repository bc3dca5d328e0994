#pragma once

#include "engine/ui/View.h"

class UIHeroPopup;

/// One of the party's six slots: a plinth in the colour of the hero who stands on it.
class UIHeroOrganizationItem : public ui::View {
public:
    /// Of the hero's figure on its plinth.
    static constexpr float FigureScale = 0.92f;

    explicit UIHeroOrganizationItem(int index) : index(index) {}

    /// An empty id empties the slot. A hero who arrives cheers.
    void SetCharacterId(const std::string& id);
    /// Shows the mark that invites the selected hero.
    void SetEquip(bool enable);
    void HideOptions();

protected:
    ui::Node Layout() override;

private:
    ui::Node Options();
    UIHeroPopup& Window() const;

    void OnClick_Interactable();
    void OnClick_Equip();
    void OnClick_Options();
    void OnClick_Information();
    void OnClick_Release();

    int index;
    std::string characterId;

    UI_FIELD(ui::FigureView, figure);
    UI_FIELD(ui::Image, plinth);
    UI_FIELD(ui::Widget, optionsRoot);
    UI_FIELD(ui::Button, interactableButton, equipImage);
};
