/*
 * Lays a text out for the room its widget is given, draws it and reports what went wrong.
 * Measuring runs a trial layout and keeps only its size. Arranging lays the text out again for the
 * real area and stores the result with its corner, which painting, the ink box and the fault
 * checks then read. Those therefore describe the last arrangement, not a text set since.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/text/Utf8.h"

#include <cctype>

namespace ui {

namespace {

bool IsAlphanumeric(char character)
{
    // Bytes of a multi-byte character may be negative as char, which isalnum does not accept.
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

/// Words joined by an underscore are a key, and a brace before a digit is a placeholder.
bool LooksUnresolved(std::string_view text)
{
    // Adding to i, not subtracting from the size, keeps an empty text from wrapping round.
    // "shop_title" and "{0}" are caught; "_a" and "a _ b" are not.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9')
            return true;
        if (text[i] == '_' && i > 0 && IsAlphanumeric(text[i - 1]) && IsAlphanumeric(text[i + 1]))
            return true;
    }
    return false;
}

} // namespace

Label::Label(Text text, const TextStyle& style) : text(std::move(text)), style(style) {}

void Label::SetText(Text value)
{
    if (value.source || value.value != text.value)
        Invalidate();
    text = std::move(value);
}

void Label::SetColor(Color color)
{
    // A colour leaves the layout as it is, so nothing is invalidated; Paint reads the new one.
    style = style.Colored(color);
}

std::string Label::ShownText() const
{
    return style.literal ? GetText() : StripMarkup(GetText());
}

void Label::FindFaults(std::vector<std::string>& faults) const
{
    if (layout.overflows)
        faults.emplace_back("its text does not fit");
    if (!layout.missing.empty())
        faults.push_back("no font has " + Utf8::Encode(layout.missing));
    if (!style.literal && !style.external && LooksUnresolved(ShownText()))
        faults.emplace_back("it shows a raw text key or placeholder");
    if (SplitsNumber(layout))
        faults.emplace_back("a number is parted from its unit across lines");
}

Rect Label::InkRect() const
{
    std::optional<Rect> ink;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.code == U' ')
            continue;
        // The box runs from 0.8 of the font size above the glyph's position to 0.2 below: at size
        // 20 and y 100, from 84 to 104.
        const Rect letter{glyph.position.x, glyph.position.y - layout.fontSize * 0.8f,
            glyph.advance, layout.fontSize};
        ink = ink ? ink->Union(letter) : letter;
    }
    if (!ink)
        return {};
    const Affine toCanvas = ToCanvas();
    const Rect moved = ink->Moved(corner);
    return Rect::FromCorners(toCanvas.Apply(moved.Min()), toCanvas.Apply(moved.Max()));
}

void Label::Poll()
{
    if (!text.source)
        return;
    if (std::string now = text.source(); now != text.value) {
        text.value = std::move(now);
        Invalidate();
    }
}

TextLayout Label::Fit(Vec2 room, TextAlign align) const
{
    TextFormat format{.size = style.size,
        .minSize = SmallestSize,
        .align = align,
        .valign = TextVAlign::Middle,
        .wrap = style.wrap,
        .literal = style.literal,
        .maxLines = style.lines};
    TextLayout fitted = LayoutText(text.value, format, room);
    if (!fitted.overflows || style.wrap)
        return fitted;
    // One line did not fit, so it wraps, starting from three quarters of the style's size but
    // neither under SmallestSize nor over the style's own: 40 gives 30, 20 gives 18, 14 stays 14.
    // This may overflow too, which FindFaults then reports.
    format.wrap = true;
    format.size = std::min(style.size, std::max(SmallestSize, style.size * 0.75f));
    return LayoutText(text.value, format, room);
}

TextAlign Label::Alignment() const
{
    if (style.align != Align::Auto)
        return style.align == Align::Start ? TextAlign::Left
            : style.align == Align::End    ? TextAlign::Right
                                           : TextAlign::Center;
    const Widget* parent = Parent();
    // The parent's flow decides only for a label that is not pinned.
    if (!parent || box.pin)
        return TextAlign::Center;
    const Box& outer = parent->GetBox();
    const bool startsLeft = outer.flow == Flow::Row ||
        (outer.flow == Flow::Column && outer.align != Align::Center &&
            box.alignSelf != Align::Center);
    return startsLeft ? TextAlign::Left : TextAlign::Center;
}

Vec2 Label::MeasureContent(float maxWidth)
{
    const Vec2 size = Fit({maxWidth, Unbounded}, TextAlign::Left).size;
    return {std::min(size.x, maxWidth), size.y};
}

void Label::ArrangeContent(const Rect& area)
{
    layout = Fit(area.Size(), Alignment());
    corner = area.Min();
}

void Label::Paint(Painter& painter) const
{
    Widget::Paint(painter);
    // The outline follows the fitted size, so it thins as the text shrinks.
    painter.DrawText(layout, corner,
        {.color = style.color,
            .bottomColor = style.bottomColor,
            .outlineWidth = style.outline * layout.fontSize});
}

} // namespace ui
