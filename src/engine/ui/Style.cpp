/*
 * Paints surfaces as boxes laid from back to front, and derives variants of text and button
 * styles. `Paint` draws the halo, the lip, the face, its lights and last the frame, so later parts
 * cover earlier ones. The variant methods change a copy, so a shared theme style stays as it is
 * and calls can be chained.
 */
#include "engine/ui/Style.h"

#include "engine/graphics/Painter.h"

namespace ui {

namespace {

template <class Change>
TextStyle Changed(TextStyle style, Change change)
{
    change(style);
    return style;
}

} // namespace

void Style::Paint(Painter& painter, const Rect& area, float sunk) const
{
    if (halo.a > 0)
        painter.DrawBox(area.Expanded(4), {.color = halo, .radius = radius + 4, .blur = 20});
    // Without a fill, the halo and the rim can still show.
    if (!HasFill() || area.IsEmpty())
        return PaintFrame(painter, area);

    const float innerRadius = std::max(0.f, radius - outline);
    Rect face = area.Expanded(-outline);
    if (lipHeight > 0) {
        painter.DrawBox({area.x, area.y + sunk, area.w, area.h - sunk},
            {.color = lip, .radius = radius, .outlineWidth = outline, .outlineColor = ink});
        // An area 60 high with outline 3 and lip 6 has its face from 3 to 51 and shows the lip
        // down to 57. Sunk by 4, the face runs from 7 to 55 and less lip shows, while the bottom
        // edge stays put. `sunk` must not exceed `lipHeight`, or the face covers the outline.
        face = {face.x, face.y + sunk, face.w, face.h - lipHeight};
        painter.DrawBox(face, {.color = top, .bottomColor = bottom, .radius = innerRadius});
    } else {
        painter.DrawBox(area, {top, bottom, radius, outline, ink});
    }

    if (shine > 0) {
        const float side = std::min(face.w, face.h) * 0.55f;
        painter.DrawBox(Rect::FromCenter(face.Center(), {side, side}),
            {.color = Color::White.WithAlpha(shine), .radius = side, .blur = side * 0.8f});
    }
    if (gloss > 0) {
        // Low faces get a thinner line: at a height of 20 it is 4 thick instead of 7.
        const float height = std::min(7.f, face.h / 5);
        const float inset = std::min(8.f, face.h / 3);
        painter.DrawBox({face.x + inset, face.y + height * 0.55f, face.w - 2 * inset, height},
            {.color = Color::White.WithAlpha(gloss), .radius = height});
    }
    if (edge.a > 0) {
        const float inset = innerRadius * 0.8f;
        painter.DrawBox(
            {face.x + inset, face.y + 1, face.w - 2 * inset, 4}, {.color = edge, .radius = 2});
    }
    PaintFrame(painter, area);
}

void Style::PaintFrame(Painter& painter, const Rect& area) const
{
    if (rim.a <= 0)
        return;
    const float rimWidth = 2.5f;
    painter.DrawBox(area.Expanded(-outline),
        {Color::Clear, {}, std::max(0.f, radius - outline), rimWidth, rim});
    // Repeats the outline after the rim, so that it lies on top where they meet.
    painter.DrawBox(area, {Color::Clear, {}, radius, outline, ink});
}

TextStyle TextStyle::Sized(float value) const
{
    return Changed(*this, [value](TextStyle& style) { style.size = value; });
}

TextStyle TextStyle::Colored(Color value) const
{
    return Changed(*this, [value](TextStyle& style) {
        style.color = value;
        // A gradient would otherwise still run into the old lower colour.
        style.bottomColor.reset();
    });
}

TextStyle TextStyle::Left() const
{
    return Changed(*this, [](TextStyle& style) { style.align = Align::Start; });
}

TextStyle TextStyle::Centered() const
{
    return Changed(*this, [](TextStyle& style) { style.align = Align::Center; });
}

TextStyle TextStyle::Right() const
{
    return Changed(*this, [](TextStyle& style) { style.align = Align::End; });
}

TextStyle TextStyle::Wrapped() const
{
    return Changed(*this, [](TextStyle& style) { style.wrap = true; });
}

TextStyle TextStyle::Literal() const
{
    return Changed(*this, [](TextStyle& style) { style.literal = true; });
}

TextStyle TextStyle::External() const
{
    return Changed(*this, [](TextStyle& style) { style.external = true; });
}

TextStyle TextStyle::Cut(int lines) const
{
    return Changed(*this, [lines](TextStyle& style) { style.lines = lines; });
}

ButtonStyle ButtonStyle::Small() const
{
    ButtonStyle small = *this;
    small.minSize = {64, 58};
    small.text.size = 24;
    // The outline is a multiple of the size, so its factor changes to keep the width: 0.1 at size
    // 36 becomes 0.15 at 24, both 3.6 wide.
    small.text.outline = text.outline * text.size / small.text.size;
    // The lip's height is added at the bottom to keep the content on the face above it.
    small.face.pad = {14, 4, 14, 4 + face.lipHeight};
    return small;
}

} // namespace ui
