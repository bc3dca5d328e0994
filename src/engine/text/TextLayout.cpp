/*
 * Fits marked-up text into a box and gives every visible character a position. `LayoutText`
 * measures the characters once, in multiples of the font size, so trying another size means only
 * dividing the box width by it and breaking the lines anew. It steps the size down until the text
 * fits, or cuts the text when the number of lines is limited. `PlaceGlyphs` then scales the chosen
 * lines to real units, with y growing downwards.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

/// Lets a text fit a box that was measured from it, whatever the rounding.
constexpr float Tolerance = 0.05f;

constexpr char32_t Ellipsis = U'\u2026';

bool IsDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

// Tabs and no-break spaces do not count, so they hold a word together.
bool IsBlank(char32_t code)
{
    return code == U' ' || code == U'\n';
}

// Covers the characters from `begin` up to but not including `end`. The spaces or newline at a
// break belong to neither line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< in multiples of the font size, like all widths before placing
    bool ellipsis = false;
};

struct Paragraphs {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

struct MeasuredText {
    std::vector<StyledCharacter> characters;
    // One for each character; `LayoutText` fills it before any line is broken.
    std::vector<float> advances;
    /// Whether the word goes on from here to its end with a digit in it; worked out once, so that
    /// breaking a long word costs no more for each of its lines.
    std::vector<bool> restHoldsDigit;

    explicit MeasuredText(std::vector<StyledCharacter> parsed) : characters(std::move(parsed))
    {
        // The extra entry stays false and ends the look ahead at the last character. Filled from
        // the back, `x7y z` gives true, true, false, false, false.
        restHoldsDigit.resize(characters.size() + 1);
        for (std::size_t i = characters.size(); i-- > 0;)
            restHoldsDigit[i] =
                !IsBlank(CodeAt(i)) && (IsDigit(CodeAt(i)) || restHoldsDigit[i + 1]);
    }

    char32_t CodeAt(std::size_t index) const { return characters[index].code; }

    /// Whether the word, from `begin` on, has a digit in it.
    bool HoldsDigit(std::size_t begin) const { return restHoldsDigit[begin]; }
};

/// Takes the line that starts at `next`, and moves `next` to the start of the one after it.
Line TakeLine(const MeasuredText& text, std::size_t& next, float limit, bool& splitsWord)
{
    // With a limit of 3 and letters and spaces 1 wide, `ab cde` yields `ab` and goes on at `c`,
    // while `abcde` yields `abc` and counts as split. `ab1de` stays whole and runs over the limit,
    // because words with digits are not split.
    Line line{next, next, 0};
    std::optional<Line> atLastSpace;
    std::size_t lastWord = next;
    for (; line.end < text.characters.size() && text.CodeAt(line.end) != U'\n'; ++line.end) {
        const bool isSpace = text.CodeAt(line.end) == U' ';
        const bool hasText = line.end > line.begin;
        if (isSpace) {
            // Only the first space after text is a place to break, so a run of spaces adds nothing
            // to the line's width, and leading spaces never leave a blank line behind.
            if (hasText && text.CodeAt(line.end - 1) != U' ')
                atLastSpace = line;
            lastWord = line.end + 1;
        } else if (hasText && line.width + text.advances[line.end] > limit &&
            (atLastSpace || !text.HoldsDigit(lastWord))) {
            // At least one character has been taken by now, so `next` moves on however small the
            // limit is.
            splitsWord |= !atLastSpace;
            next = atLastSpace ? lastWord : line.end;
            return atLastSpace.value_or(line);
        }
        line.width += text.advances[line.end];
    }
    // Steps over the newline, or past the end of the text, which ends the loop in `BreakLines`.
    next = line.end + 1;
    return line;
}

Paragraphs BreakLines(const MeasuredText& text, float limit)
{
    Paragraphs result;
    // The `<=` gives an empty text one empty line, and a text that ends in a newline an empty last
    // one.
    for (std::size_t next = 0; next <= text.characters.size();) {
        result.lines.push_back(TakeLine(text, next, limit, result.splitsWord));
        result.width = std::max(result.width, result.lines.back().width);
    }
    return result;
}

/// Keeps the first `count` lines, and ends the last of them in an ellipsis within `limit`.
void CutLines(Paragraphs& paragraphs, const MeasuredText& text, int count, float limit)
{
    const float ellipsis = Fonts::Measure(Ellipsis).advance;
    // `count` must be at least 1 and no more than the lines there are.
    paragraphs.lines.resize(static_cast<std::size_t>(count));
    Line& last = paragraphs.lines.back();
    // With a limit of 5 and all advances 1, `abc def` shrinks to `abc `, then loses its space, and
    // ends 4 wide with the ellipsis. If even the ellipsis is too wide, it stands alone and exceeds
    // the limit.
    while (last.end > last.begin && last.width + ellipsis > limit)
        last.width -= text.advances[--last.end];
    while (last.end > last.begin && text.CodeAt(last.end - 1) == U' ')
        last.width -= text.advances[--last.end];
    last.width += ellipsis;
    last.ellipsis = true;
    // Taken anew, since the widest line may have been dropped or shortened.
    paragraphs.width = 0;
    for (const Line& line : paragraphs.lines)
        paragraphs.width = std::max(paragraphs.width, line.width);
}

/// Where `content` starts in `room`; `alignment` is 0 for the start, 1 the middle, 2 the end.
float Offset(float room, float content, int alignment)
{
    // Content of 40 in a room of 100 starts at 0, 30 or 60. Content larger than the room gives a
    // negative start, so centred text sticks out evenly on both sides.
    return (room - content) * static_cast<float>(alignment) / 2;
}

void PlaceGlyphs(TextLayout& layout, const MeasuredText& text, const std::vector<Line>& lines,
    const TextFormat& format, Vec2 box)
{
    const float size = layout.fontSize;
    const float lineHeight = size * format.lineHeight;
    // An unbounded box has no far edge, so the text is aligned within its own extent.
    const float width = std::isfinite(box.x) ? box.x : layout.size.x;
    const float height = std::isfinite(box.y) ? box.y : layout.size.y;

    // Centres the height of the capitals in the first line: at size 100 and a line height of 1.2
    // the baseline is (120 + 68) / 2 = 94 down, which leaves 26 above the capitals and 26 below.
    float baseline = Offset(height, layout.size.y, static_cast<int>(format.valign)) +
        (lineHeight + size * Fonts::CapHeight) / 2;
    layout.glyphs.reserve(text.characters.size());
    for (const Line& line : lines) {
        float x = Offset(width, line.width * size, static_cast<int>(format.align));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float advance = text.advances[i] * size;
            // True where a line starts in the middle of a word; `SplitsNumber` relies on it.
            const bool continuesWord = i == line.begin && i > 0 && !IsBlank(text.CodeAt(i)) &&
                !IsBlank(text.CodeAt(i - 1));
            const StyledCharacter& character = text.characters[i];
            layout.glyphs.push_back({character.code, {x, baseline}, advance, character.color,
                continuesWord, character.bold});
            x += advance;
        }
        if (line.ellipsis) {
            // The ellipsis takes the colour of the last character kept, if the line has one.
            const auto color = line.end > line.begin ? text.characters[line.end - 1].color
                                                     : std::optional<Color>{};
            layout.glyphs.push_back(
                {Ellipsis, {x, baseline}, Fonts::Measure(Ellipsis).advance * size, color});
        }
        baseline += lineHeight;
    }
}

} // namespace

TextLayout LayoutText(std::string_view source, const TextFormat& format, Vec2 box)
{
    TextLayout layout;
    MeasuredText text(ParseMarkup(source, format.literal));
    std::unordered_set<char32_t> missing;
    for (const StyledCharacter& character : text.characters) {
        // A newline takes no room and must not be reported as missing. Bold letters are measured
        // under their own code, since they are wider.
        const auto metrics = character.code == U'\n'
            ? Fonts::GlyphMetrics{0, true}
            : Fonts::Measure(Fonts::CodeOf(character.code, character.bold));
        text.advances.push_back(metrics.advance);
        if (!metrics.exists && missing.insert(character.code).second)
            layout.missing += character.code;
    }

    // A limit on lines rules out shrinking: `smallest` is then the full size, and the loop below
    // runs once.
    const bool limited = format.maxLines > 0;
    const float smallest =
        format.minSize > 0 && !limited ? std::min(format.minSize, format.size) : format.size;
    Paragraphs paragraphs;
    // The last step lands exactly on `smallest`: from 20 with a minimum of 18.5 the sizes are 20,
    // 19 and 18.5.
    for (float size = format.size;; size = std::max(size - 1, smallest)) {
        // In multiples of the font size, like the advances. Without wrapping or a line limit, only
        // newlines end a line.
        const float limit = format.wrap || limited ? (box.x + Tolerance) / size : Unbounded;
        paragraphs = BreakLines(text, limit);
        // Few enough lines can still be too wide, when a word with a digit was kept whole.
        if (limited &&
            (std::ssize(paragraphs.lines) > format.maxLines || paragraphs.width > limit)) {
            CutLines(paragraphs, text, std::min<int>(format.maxLines, std::ssize(paragraphs.lines)),
                limit);
            layout.cut = true;
        }
        layout.fontSize = size;
        layout.lineCount = static_cast<int>(paragraphs.lines.size());
        layout.size = {paragraphs.width * size,
            static_cast<float>(layout.lineCount) * size * format.lineHeight};
        // The spacing above the first line and below the last holds no ink.
        const float inkHeight = layout.size.y - std::max(0.f, format.lineHeight - 1) * size;
        // Lines may already exceed the box by one `Tolerance`, so the width is allowed a second
        // for rounding. An empty text has the height of a line but never overflows.
        layout.overflows = !text.characters.empty() &&
            (layout.size.x > box.x + 2 * Tolerance || inkHeight > box.y + Tolerance);
        // A smaller size is tried for a split word too, even if everything fits; at the smallest
        // size the result stands as it is.
        if ((!layout.overflows && !paragraphs.splitsWord) || !(size > smallest))
            break;
    }
    PlaceGlyphs(layout, text, paragraphs.lines, format, box);
    return layout;
}

char32_t PlacedGlyph::DrawnCode() const
{
    return Fonts::CodeOf(code, bold);
}

bool SplitsNumber(const TextLayout& layout)
{
    // Newlines and the spaces at a break have no glyph, so a new line shows only as a change in y.
    const auto& glyphs = layout.glyphs;
    // Where a word begins: after a space, or at the start of a line that does not go on with one.
    const auto beginsWord = [&](std::size_t i) {
        return i == 0 || IsBlank(glyphs[i - 1].code) ||
            (glyphs[i].position.y != glyphs[i - 1].position.y && !glyphs[i].continuesWord);
    };
    bool hasDigit = false;
    bool goesOn = false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (IsBlank(glyphs[i].code))
            continue;
        if (beginsWord(i)) {
            // A word is judged when the next one begins, because its digit may lie on either side
            // of the break.
            if (hasDigit && goesOn)
                return true;
            hasDigit = goesOn = false;
        }
        hasDigit |= IsDigit(glyphs[i].code);
        goesOn |= glyphs[i].continuesWord;
    }
    // The last word has no successor to trigger the check above.
    return hasDigit && goesOn;
}

std::string StripMarkup(std::string_view text)
{
    // `<br>` comes out as a newline, carriage returns vanish, and unknown tags remain.
    std::u32string codes;
    for (const StyledCharacter& character : ParseMarkup(text, false))
        codes += character.code;
    return Utf8::Encode(codes);
}
