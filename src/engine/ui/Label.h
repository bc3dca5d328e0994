#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace ui {

/// Text with colour markup. It shrinks or wraps to fit the room that it is given.
class Label : public Widget {
public:
    /// Text never shrinks below this, unless its style is smaller.
    static constexpr float SmallestSize = 18;

    Label(Text text, const TextStyle& style);

    void SetText(Text value);
    const Text& GetSource() const { return text; }
    std::string GetText() const { return text.Get(); }

    const TextStyle& GetTextStyle() const { return style; }
    void SetColor(Color color) override;

    std::string ShownText() const override;
    void FindFaults(std::vector<std::string>& faults) const override;
    /// The canvas box round its letters as they are drawn now; empty without any.
    Rect InkRect() const;

protected:
    void Poll() override;
    Vec2 MeasureContent(float maxWidth) override;
    void ArrangeContent(const Rect& area) override;
    void Paint(Painter& painter) const override;

private:
    TextLayout Fit(Vec2 room, TextAlign align) const;
    TextAlign Alignment() const;

    Text text;
    TextStyle style;
    TextLayout layout;
    Vec2 corner;
};

} // namespace ui
