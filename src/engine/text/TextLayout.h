#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextFormat {
    float size = 24;
    float minSize = 0; ///< the text shrinks as far as this to fit its box; 0 never shrinks
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = false;
    bool literal = false;    ///< shows markup as it is typed, for what players wrote
    float lineHeight = 1.2f; ///< in multiples of the size
    /// More lines are cut, and the last ends in an ellipsis; 0 sets no limit. It wraps and does not
    /// shrink.
    int maxLines = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 position; ///< where it starts on the baseline, from the top left of the box
    float advance = 0;
    std::optional<Color> color; ///< set by markup
    bool continuesWord = false; ///< it goes on with a word that the line above began
    bool bold = false;          ///< set by markup

    /// The code under which its picture is made and kept.
    char32_t DrawnCode() const;
};

/// A text broken into lines and placed in a box, ready for `Painter::DrawText`.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< spaces too, but no line breaks
    Vec2 size;                       ///< the widest line, and the height of all lines
    float fontSize = 0;              ///< after shrinking
    int lineCount = 0;
    bool overflows = false; ///< it does not fit its box even at the smallest size
    bool cut = false;       ///< it ends in an ellipsis, as `maxLines` asks
    std::u32string missing; ///< characters that no font has
};

/// A side of a box that sets no limit. Text is aligned within its own extent along such a side.
inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// Lays out UTF-8 text; needs no window. The markup is `<color=#rrggbb>`, `<color=#rrggbbaa>` or
/// `<color=red>` up to `</color>`, `<b>` up to `</b>`, and `<br>`; anything else is shown as it
/// stands. Lines break at spaces in both languages, and inside a word only when shrinking cannot
/// make it fit; a word with a digit in it, such as "x15.00A", never breaks. The time it takes is in
/// proportion to the text's length.
TextLayout LayoutText(
    std::string_view text, const TextFormat& format, Vec2 box = {Unbounded, Unbounded});

/// The text as it reads, without its markup.
std::string StripMarkup(std::string_view text);

/// Whether a line ends inside a word that holds a digit: a number parted from its unit.
bool SplitsNumber(const TextLayout& layout);
