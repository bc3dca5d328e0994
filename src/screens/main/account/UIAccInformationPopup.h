#pragma once

#include "core/ui/BasePopup.h"

class HeroPortrait;

/// The profile: portrait, nickname, id and level, and the heroes to choose a portrait from.
class UIAccInformationPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;
    void Close() override;

    void Select(int index);
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    ui::Node Identity();
    void RefreshFill();
    void OnClick_Equip();
    void OnClick_OpenChangeNickname();

    /// The hero ids in the list's order.
    std::vector<std::string> heroIds;
    /// The hero picked in the list, or empty.
    std::string selectedHero;

    UI_FIELD(HeroPortrait, portrait);
    UI_FIELD(ui::Label, nickNameText, uidText, levelText);
    UI_FIELD(ui::Bar, expFill);
    UI_FIELD(ui::List, itemList);
    UI_FIELD(ui::Button, equipButton);
};
