#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/View.h"

/// A heading that unfolds its details when pressed.
class UIAccordion : public ui::View {
public:
    UIAccordion(ui::Node heading, ui::Node content)
        : heading(std::move(heading)), content(std::move(content))
    {
    }

    bool IsOpen() const { return details->IsActiveSelf(); }
    /// Raises no event.
    void SetOpen(bool open);

    Signal<bool> onToggle;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Toggle();

    ui::Node heading;
    ui::Node content;
    UI_FIELD(ui::Widget, details);
    UI_FIELD(ui::Image, arrow);
};
