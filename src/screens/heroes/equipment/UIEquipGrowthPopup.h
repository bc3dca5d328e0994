#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/EquipLevelUp.h"
#include "player/rules/EquipWear.h"

#include <optional>

class EquipementInformation;
class EquipementLevelUpInformation;
class UIEquipmentExpItem;
class UIEquipSlotItem;
struct InputEvent;

/// One hero's equipment. The equip page lists what fits a slot; the level-up page lists what can be
/// fed to the chosen piece. Only a level-up asks for a save.
class UIEquipGrowthPopup : public BasePopup {
public:
    static void Open(const std::string& heroId, E::EquipType equipType);

    UIEquipGrowthPopup(std::string heroId, E::EquipType equipType)
        : characterIndex(std::move(heroId)), currentEqiupType(equipType)
    {
    }

    void Initialize() override;
    /// From the level-up page it only goes back to the equip page.
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node EquipHead();
    ui::Node LevelUpHead();
    ui::Node LevelUpButtons();

    void ChangeEquipType(E::EquipType type);
    /// Lists the pieces anew for the page on show.
    void ChangePage();
    void Sort(Equip::Utility::SortType sortType);
    void Refresh();
    void RefreshLevelUpInformation();

    void OnClick_ChangeEquipType(int slot);
    void OnClick_Sort();
    void OnSelect(int position);
    void OnClick_EquipOrRelease();
    void OnClick_OpenLevelUp();
    void OnClick_OpenSelectPopup();
    bool OnClick_AutoSelectPress();
    void OnClick_LevelUp();
    void OnDeveloperKey(const InputEvent& event);

    std::string characterIndex;
    E::EquipType currentEqiupType;
    Equip::Utility::SortType currentSortType{};
    int currentSelectEquipIndex = Equip::Utility::NoPiece;
    /// There is one while the level-up page is on show.
    std::optional<EquipLevelUp> levelUp;
    /// The positions of the listed pieces.
    std::vector<int> itemList;

    UI_FIELD(ui::Label, titleText, listTitleText, emptyText, sortButtonText);
    UI_FIELD(ui::FigureView, figure);
    UI_FIELD(ui::Image, plinth);
    UI_FIELD(ui::List, contents);
    UI_FIELD(ui::Widget, equipInformationGO, levelUpInformation, selectEquipButtonGroup);
    UI_FIELD(ui::Widget, noPreviewText, levelUpEffect);
    UI_ARRAY(UIEquipSlotItem, slots);
    UI_ARRAY(ui::Button, slotItemes);
    UI_FIELD(EquipementInformation, equipementInfomation);
    UI_FIELD(EquipementLevelUpInformation, preLevelUpInformation, nextLevelUpInformation);
    UI_FIELD(UIEquipmentExpItem, equipmentExpItem);
    UI_FIELD(ui::Button, autoSelectButton, levelUpButton);
};
