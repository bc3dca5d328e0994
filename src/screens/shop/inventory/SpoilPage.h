#pragma once

#include "core/ui/UITabGroup.h"
#include "engine/ui/Nodes.h"
#include "widgets/UIInventoryItem.h"

/// The tile of one kind of box.
class UISpoilItem : public UIInventoryItem {
public:
    UISpoilItem();

    void Initialize(const std::string& boxIndex, bool isSelected);

protected:
    ui::Node Layout() override;

private:
    void OnClick_Select();

    UI_FIELD(ui::Widget, selectImage);
};

/// The bag's boxes, and the chosen one with the button that opens it.
class SpoilPage : public Page {
public:
    void Initialize() override;
    void SetSelectItem(std::string boxIndex);

protected:
    ui::Node Layout() override;

private:
    /// Lists the boxes anew, and chooses the first unless `preferred` is among them.
    void ListBoxes(const std::string& preferred = {});
    void Refresh();
    void OnClick_OpenItemInfoPopup();
    void OnClick_UseSequence();
    void OnClick_Use();

    std::vector<std::string> boxes;
    std::string selectIndex; ///< Empty when there are no boxes.

    UI_FIELD(ui::Widget, noneGO, informationArea);
    UI_FIELD(UIInventoryItem, informationItem);
    UI_FIELD(ui::Label, nameText, descText);
    UI_FIELD(ui::CheckBox, sequenceCheck);
    UI_FIELD(ui::List, contents);
};
