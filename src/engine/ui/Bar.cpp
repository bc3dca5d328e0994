/*
 * Shows a value as a filled track, either for display or with a knob that a finger drags along it.
 * Both widgets clamp values as they are set, so painting uses them unchecked, and both paint
 * through one gauge routine. In the slider, a press is handled as a move to that point.
 */
#include "engine/ui/Bar.h"

#include "engine/ui/Nodes.h"

#include <fmt/format.h>

namespace ui {

namespace {

constexpr float KnobSide = 44;

float Fraction(float value)
{
    // A NaN fails the comparison, and so becomes 0 without reaching the clamp.
    return value > 0 ? Clamp01(value) : 0;
}

/// A short fill is cut from a round one, so that it keeps to the track's round end.
void PaintFill(Painter& painter, const Style& fill, const Rect& inside, float amount)
{
    if (amount <= 0)
        return;
    const float width = inside.w * amount;
    // With an inside 200 wide and 20 high, an amount of 0.05 paints a 20 by 20 shape through a
    // clip 10 wide.
    const bool isShort = width < inside.h;
    if (isShort)
        painter.PushClip({inside.x, inside.y, width, inside.h});
    fill.Paint(painter, {inside.x, inside.y, std::max(width, inside.h), inside.h});
    if (isShort)
        painter.PopClip();
}

void PaintGauge(Painter& painter, const BarStyle& style, const Rect& area, float value, float trail)
{
    Style track = style.track;
    // Top and bottom outlines together take at most half the height, which leaves a thin gauge
    // room for its fill.
    track.outline = std::min(track.outline, area.h / 4);
    track.Paint(painter, area);
    const Rect inside = area.Expanded(-track.outline);
    if (trail > value)
        PaintFill(painter, {.top = style.trail, .radius = style.fill.radius}, inside, trail);
    PaintFill(painter, style.fill, inside, value);
}

} // namespace

Bar::Bar(const BarStyle& style) : style(style)
{
    box.height = style.height;
    box.minSize.x = 3 * style.height;
}

void Bar::SetValue(float fraction)
{
    value = Fraction(fraction);
}

void Bar::SetTrail(float fraction)
{
    trail = Fraction(fraction);
}

void Bar::SetText(Text text)
{
    if (!label)
        label = &dynamic_cast<Label&>(Add(nodes::Label("", style.text).Fill().Margin({4, -6})));
    label->SetText(std::move(text));
}

void Bar::SetBarStyle(const BarStyle& other)
{
    style = other;
}

std::string Bar::ShownText() const
{
    return label ? label->ShownText() : fmt::format("{:.0f}%", value * 100);
}

void Bar::Paint(Painter& painter) const
{
    PaintGauge(painter, style, LocalRect(), value, trail);
}

Slider::Slider(const BarStyle& bar, const Style& knob) : bar(bar), knob(knob)
{
    box.height = 56;
    box.minSize.x = 4 * KnobSide;
}

void Slider::SetValue(float to)
{
    value = to > minValue ? std::min(to, maxValue) : minValue;
}

void Slider::SetRange(float least, float most)
{
    minValue = least;
    // A reversed range collapses to `least`, and the value is then clamped again.
    maxValue = std::max(least, most);
    SetValue(value);
}

std::string Slider::ShownText() const
{
    return fmt::format("{:.2f}", value);
}

void Slider::OnPointerMove(Vec2 point)
{
    const float before = value;
    // The knob's centre stays half a knob from either end: at a width of 244, a touch at 72 gives
    // (72 - 22) / 200 = 0.25.
    const float along = (ToLocal(point).x - KnobSide / 2) / (Frame().w - KnobSide);
    SetValue(Lerp(minValue, maxValue, Fraction(along)));
    if (value != before)
        onChange.Emit();
}

void Slider::Paint(Painter& painter) const
{
    const Rect area = LocalRect();
    const float along = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    const Vec2 center{Lerp(KnobSide / 2, area.w - KnobSide / 2, along), area.h / 2};
    // The gauge is filled up to the knob's centre, not by `along`, so that the fill ends beneath
    // the knob.
    PaintGauge(
        painter, bar, Rect::FromCenter(area.Center(), {area.w, bar.height}), center.x / area.w, 0);
    knob.Paint(painter, Rect::FromCenter(center, {KnobSide, KnobSide + 4}));
}

} // namespace ui
