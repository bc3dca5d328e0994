#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

/// A button that names the chosen option and unfolds the list of them all. Scripts reach option i
/// of the open list as `name[i]`.
class UIDropDown : public ui::View {
public:
    explicit UIDropDown(std::vector<ui::Text> options) : options(std::move(options)) {}

    int GetValue() const { return value; }
    /// Raises no event.
    void SetValue(int index);
    void SetOpen(bool open);
    ui::Widget* Item(int index) override;

    Signal<int> onSelect;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Dropdown();
    void OnClick_SelectDropdown(int index);

    std::vector<ui::Text> options;
    int value = 0;
    UI_FIELD(ui::Label, chosenText);
    UI_FIELD(ui::Widget, optionList, outside);
    UI_ARRAY(ui::Button, option);
};
