#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

/// A line of letters rasterised together into one picture, so that text shown often, such as a
/// damage number, reaches the driver as one quad rather than one for each letter. It is written
/// into a string of codes, which keys the picture in the art cache.
namespace LetterRun {

/// What a letter of the paint's colour takes of the string, after what the paint takes; an
/// outline under the letters takes `CodesOfOutline` more of the paint.
constexpr std::size_t CodesALetter = 3;
constexpr std::size_t CodesOfPaint = 9;
constexpr std::size_t CodesOfOutline = 4;

struct Letter {
    char32_t code = 0;
    int x = 0; ///< the pen in pixels from the first letter's
    int y = 0;
    Color top; ///< without premultiplying
    /// With `gradient`, the colour at the foot of the capitals, and `top` at their top.
    Color bottom;
    bool gradient = false;
};

/// The colour of a vertical gradient at `y`, in font sizes below the baseline.
Color GradientAt(Color top, Color bottom, float y);

/// Starts a run in which letters have this colour, or this gradient, unless they have their own.
void Begin(std::u32string& run, Color top, const std::optional<Color>& bottom);
/// The same, with the letters' outlines under them all in `outline`: the outline and the letters
/// of the line in one picture.
void BeginOutlined(
    std::u32string& run, Color outline, Color top, const std::optional<Color>& bottom);
/// A letter in the run's colours, or in `own`.
void Append(std::u32string& run, char32_t code, int x, int y, const std::optional<Color>& own = {});
std::vector<Letter> Read(const std::u32string& run);
/// The colour of the outline under the letters, for a run begun with `BeginOutlined`.
std::optional<Color> OutlineUnder(const std::u32string& run);

/// Later letters over earlier ones, each as the painter would draw it alone, their outlines
/// `outline` pixels wide. In an outlined run those are all drawn first, in the outline's colour,
/// and the plain letters over them. The origin is the first letter's pen.
Bitmap Rasterise(const std::u32string& run, int pixelSize, int outline);

} // namespace LetterRun
