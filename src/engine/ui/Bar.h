#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace ui {

class Label;

/// A gauge from 0 to 1, with an optional text over it and a trail behind its fill.
class Bar : public Widget {
public:
    explicit Bar(const BarStyle& style);

    float GetValue() const { return value; }
    /// Clamps; what is not a number counts as 0.
    void SetValue(float fraction);
    float GetTrail() const { return trail; }
    void SetTrail(float fraction);
    void SetText(Text text);
    /// Changes the colours and keeps the height.
    void SetBarStyle(const BarStyle& other);

    std::string ShownText() const override;
    /// Its track hides what lies under the whole gauge, full or empty.
    bool IsOpaque() const override { return style.track.HasFill() || Widget::IsOpaque(); }

protected:
    void Paint(Painter& painter) const override;

private:
    BarStyle style;
    Ref<Label> label;
    float value = 0;
    float trail = 0;
};

/// A knob that is dragged along a gauge.
class Slider : public Widget {
public:
    Slider(const BarStyle& bar, const Style& knob);

    float GetValue() const { return value; }
    /// Neither raises the event.
    void SetValue(float to);
    void SetRange(float least, float most);

    std::string ShownText() const override;
    bool TakesTouch() const override { return true; }

    Signal<> onChange;

protected:
    void Paint(Painter& painter) const override;
    void OnPointerDown(Vec2 point) override { OnPointerMove(point); }
    void OnPointerMove(Vec2 point) override;
    bool ClaimsDrag(Vec2 /*moved*/) const override { return true; }

private:
    BarStyle bar;
    Style knob;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

} // namespace ui
