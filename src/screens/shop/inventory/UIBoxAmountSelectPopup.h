#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Nodes.h"

class UIInventoryItem;

/// Asks how many boxes of one kind to open, and whether to go on opening after those.
class UIBoxAmountSelectPopup : public BasePopup {
public:
    /// `closeAction` is handed on to the popup that opens the boxes.
    static void Open(const std::string& boxId, std::function<void()> closeAction);

    using BasePopup::Initialize;
    void Initialize(const std::string& boxId, std::function<void()> closeAction);

protected:
    ui::Node Layout() override;

private:
    void Select(int wanted);
    void OnClick_UseSequence();
    void OnClick_PlusMinus(bool isMinus);
    void OnSlider_SetSelectAmount();
    void OnClick_Decision();

    std::string boxIndex;
    int selectCount = 0;
    int maxAmount = 0;
    std::function<void()> onCloseAction;

    UI_FIELD(ui::Label, nameText, descText, useAmountText);
    UI_FIELD(UIInventoryItem, item);
    UI_FIELD(ui::Slider, slider);
    UI_FIELD(ui::Button, minusButton, plusButton, decisionButton);
    UI_FIELD(ui::CheckBox, useSequence);
};
