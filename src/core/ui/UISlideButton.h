#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/View.h"

class SlidingHighlight;

/// A switch whose knob slides between its positions and names the one it is at. It moves only when
/// told to; the handler of the `Switch` node decides.
class UISlideButton : public ui::View {
public:
    struct Tab {
        ui::Style image; ///< the knob at this position
        ui::Text text;
    };

    explicit UISlideButton(std::vector<Tab> tabs) : tabs(std::move(tabs)) {}

    void Initialize(int code) { OnClick_Activate(code); }
    void OnClick_Activate(int code);
    int GetTabCode() const { return currentTabCode; }

    std::string ShownText() const override;

protected:
    ui::Node Layout() override;

private:
    std::vector<Tab> tabs;
    int currentTabCode = 0;
    UI_FIELD(SlidingHighlight, moveTarget);
    UI_ARRAY(ui::Label, moveText);
};
