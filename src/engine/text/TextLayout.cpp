#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {

/// Lets a text fit a box that was measured from it, whatever the rounding.
constexpr float Tolerance = 0.05f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< in multiples of the font size, like all widths before placing
};

struct Paragraphs {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

struct MeasuredText {
    std::vector<StyledCharacter> characters;
    std::vector<float> advances;

    char32_t CodeAt(std::size_t index) const { return characters[index].code; }
};

/// Takes the line that starts at `next`, and moves `next` to the start of the one after it.
Line TakeLine(const MeasuredText& text, std::size_t& next, float limit, bool& splitsWord)
{
    Line line{next, next, 0};
    std::optional<Line> atLastSpace;
    std::size_t lastWord = next;
    for (; line.end < text.characters.size() && text.CodeAt(line.end) != U'\n'; ++line.end) {
        const bool isSpace = text.CodeAt(line.end) == U' ';
        const bool hasText = line.end > line.begin;
        if (isSpace) {
            if (hasText && text.CodeAt(line.end - 1) != U' ')
                atLastSpace = line;
            lastWord = line.end + 1;
        } else if (hasText && line.width + text.advances[line.end] > limit) {
            splitsWord |= !atLastSpace;
            next = atLastSpace ? lastWord : line.end;
            return atLastSpace.value_or(line);
        }
        line.width += text.advances[line.end];
    }
    next = line.end + 1;
    return line;
}

Paragraphs BreakLines(const MeasuredText& text, float limit)
{
    Paragraphs result;
    for (std::size_t next = 0; next <= text.characters.size();) {
        result.lines.push_back(TakeLine(text, next, limit, result.splitsWord));
        result.width = std::max(result.width, result.lines.back().width);
    }
    return result;
}

/// Where `content` starts in `room`; `alignment` is 0 for the start, 1 the middle, 2 the end.
float Offset(float room, float content, int alignment)
{
    return (room - content) * static_cast<float>(alignment) / 2;
}

void PlaceGlyphs(TextLayout& layout, const MeasuredText& text, const std::vector<Line>& lines,
    const TextFormat& format, Vec2 box)
{
    const float size = layout.fontSize;
    const float lineHeight = size * format.lineHeight;
    const float width = std::isfinite(box.x) ? box.x : layout.size.x;
    const float height = std::isfinite(box.y) ? box.y : layout.size.y;

    float baseline = Offset(height, layout.size.y, static_cast<int>(format.valign)) +
        (lineHeight + size * Fonts::CapHeight) / 2;
    layout.glyphs.reserve(text.characters.size());
    for (const Line& line : lines) {
        float x = Offset(width, line.width * size, static_cast<int>(format.align));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float advance = text.advances[i] * size;
            layout.glyphs.push_back(
                {text.CodeAt(i), {x, baseline}, advance, text.characters[i].color});
            x += advance;
        }
        baseline += lineHeight;
    }
}

} // namespace

TextLayout LayoutText(std::string_view source, const TextFormat& format, Vec2 box)
{
    TextLayout layout;
    MeasuredText text{ParseMarkup(source, format.literal), {}};
    for (const StyledCharacter& character : text.characters) {
        const auto metrics =
            character.code == U'\n' ? Fonts::GlyphMetrics{0, true} : Fonts::Measure(character.code);
        text.advances.push_back(metrics.advance);
        if (!metrics.exists && layout.missing.find(character.code) == std::u32string::npos)
            layout.missing += character.code;
    }

    const float smallest = format.minSize > 0 ? std::min(format.minSize, format.size) : format.size;
    Paragraphs paragraphs;
    for (float size = format.size;; size = std::max(size - 1, smallest)) {
        paragraphs = BreakLines(text, format.wrap ? (box.x + Tolerance) / size : Unbounded);
        layout.fontSize = size;
        layout.lineCount = static_cast<int>(paragraphs.lines.size());
        layout.size = {paragraphs.width * size,
            static_cast<float>(layout.lineCount) * size * format.lineHeight};
        // The spacing above the first line and below the last holds no ink.
        const float inkHeight = layout.size.y - std::max(0.f, format.lineHeight - 1) * size;
        layout.overflows = !text.characters.empty() &&
            (layout.size.x > box.x + 2 * Tolerance || inkHeight > box.y + Tolerance);
        if ((!layout.overflows && !paragraphs.splitsWord) || !(size > smallest))
            break;
    }
    PlaceGlyphs(layout, text, paragraphs.lines, format, box);
    return layout;
}

std::string StripMarkup(std::string_view text)
{
    std::u32string codes;
    for (const StyledCharacter& character : ParseMarkup(text, false))
        codes += character.code;
    return Utf8::Encode(codes);
}
