#pragma once

#include "engine/graphics/Bitmap.h"

/// The game's type: Jua, and NanumGothic for what Jua lacks. Safe to use from any thread.
namespace Fonts {

/// How far digits and Hangul rise above the baseline, in multiples of the font size.
inline constexpr float CapHeight = 0.68f;

/// Set on a code, it asks for the letter's bold form, which the fonts make by thickening its
/// strokes. Unicode ends far below it.
inline constexpr char32_t BoldFlag = 0x200000;

struct GlyphMetrics {
    float advance = 0; ///< in multiples of the font size
    bool exists = false;
};

GlyphMetrics Measure(char32_t code);

/// The code under which the letter `code` is measured, drawn and kept.
constexpr char32_t CodeOf(char32_t code, bool bold)
{
    return bold ? code | BoldFlag : code;
}

/// A white letter, grown by `outline` pixels all round. Its origin is its start on the baseline.
Bitmap Rasterise(char32_t code, int pixelSize, int outline);

} // namespace Fonts
