/*
 * Holds the toggle slot, heading and content from construction until `Layout` places them.
 */
#pragma once

#include "engine/ui/View.h"

/// A heading that unfolds its details when pressed.
class UIAccordion : public ui::View {
public:
    UIAccordion(ui::Slot<ui::Button> toggle, ui::Node heading, ui::Node content)
        : toggle(std::move(toggle)), heading(std::move(heading)), content(std::move(content))
    {
    }

    // Reads a widget that `Layout` creates, so it needs the layout to be built first, as does
    // `SetOpen`.
    bool IsOpen() const { return details->IsActiveSelf(); }
    void SetOpen(bool open);

protected:
    ui::Node Layout() override;

private:
    void OnClick_OpenClose();

    ui::Slot<ui::Button> toggle;
    ui::Node heading;
    ui::Node content;
    UI_FIELD(ui::Widget, details);
    UI_FIELD(ui::Image, arrow);
};
