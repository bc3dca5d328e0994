/*
 * Packs a line of coloured letters into a u32string and turns such a string back into one
 * premultiplied bitmap. A run holds two colours and a flags code, then the outline's colour if the
 * flags tell of one, then the letters; the writers and the readers must agree on that layout.
 * Rasterise decodes the run, fetches each glyph from a store of its thread, gathers the bounds of
 * them all and only then blends them in order. A run has to be begun before letters are appended,
 * since reading starts from its first code.
 */
#include "engine/graphics/LetterRun.h"
#include "engine/graphics/KeptRasters.h"

#include "engine/graphics/Renderer.h"
#include "engine/text/Fonts.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace {

/// Marks a letter whose colour follows it; no code reaches so high.
constexpr char32_t OwnColor = 0x80000000;
/// What the last code of the paint tells.
constexpr char32_t HasGradient = 1, HasOutlineUnder = 2;

bool IsOutlined(const std::u32string& run)
{
    // The size is tested first, so that a run cut short is never read past its end.
    return run.size() >= LetterRun::CodesOfPaint + LetterRun::CodesOfOutline &&
        (run[LetterRun::CodesOfPaint - 1] & HasOutlineUnder) != 0;
}

void AppendColor(std::u32string& run, Color color)
{
    // The floats' bits are stored unchanged, so a colour reads back exactly and equal colours give
    // equal codes in the key.
    for (const float channel : {color.r, color.g, color.b, color.a})
        run.push_back(std::bit_cast<char32_t>(channel));
}

Color ReadColor(const char32_t* codes)
{
    return {std::bit_cast<float>(codes[0]), std::bit_cast<float>(codes[1]),
        std::bit_cast<float>(codes[2]), std::bit_cast<float>(codes[3])};
}

/// As the renderer hands a colour over: premultiplied, in bytes.
Vertex::Rgba Premultiplied(Color color)
{
    const float alpha = Clamp01(color.a);
    return Vertex::Rgba::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

// The outline's width is part of the key because the same letter rasterised plain and outlined
// gives different bitmaps.
struct GlyphKey {
    char32_t code;
    int pixelSize;
    int outline;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphHash {
    // Keys that share a hash are still told apart by GlyphKey's comparison. For code 65, size 20
    // and outline 2 this gives (65 * 1021 + 20) * 131 + 2 = 8696437.
    std::size_t operator()(const GlyphKey& key) const
    {
        return (std::size_t{key.code} * 1021 + static_cast<std::size_t>(key.pixelSize)) * 131 +
            static_cast<std::size_t>(key.outline);
    }
};

/// The same few letters make most lines, so each thread keeps those it has rasterised.
using KeptGlyphs = KeptRasters<std::unordered_map<GlyphKey, Bitmap, GlyphHash>, 1 << 20>;

} // namespace

Color LetterRun::GradientAt(Color top, Color bottom, float y)
{
    // Heights above the baseline are negative: -CapHeight gives 0, the top colour, and 0 gives 1,
    // the bottom one. Parts that reach beyond either keep the colour of that end.
    return Lerp(top, bottom, Clamp01(1 + y / Fonts::CapHeight));
}

void LetterRun::Begin(std::u32string& run, Color top, const std::optional<Color>& bottom)
{
    AppendColor(run, top);
    // Without a gradient the top colour fills the second place, so the flags stay at index 8.
    AppendColor(run, bottom.value_or(top));
    run.push_back(bottom ? HasGradient : 0);
}

void LetterRun::BeginOutlined(
    std::u32string& run, Color outline, Color top, const std::optional<Color>& bottom)
{
    Begin(run, top, bottom);
    // The last code is still the flags here; once the outline's colour is appended it no longer
    // is.
    run.back() |= HasOutlineUnder;
    AppendColor(run, outline);
}

std::optional<Color> LetterRun::OutlineUnder(const std::u32string& run)
{
    if (!IsOutlined(run))
        return std::nullopt;
    return ReadColor(run.data() + CodesOfPaint);
}

void LetterRun::Append(
    std::u32string& run, char32_t code, int x, int y, const std::optional<Color>& own)
{
    run.push_back(code | (own ? OwnColor : 0));
    // The bits of the signed values are kept, so negative positions survive the round trip.
    run.push_back(std::bit_cast<char32_t>(x));
    run.push_back(std::bit_cast<char32_t>(y));
    if (own)
        AppendColor(run, *own);
}

std::vector<LetterRun::Letter> LetterRun::Read(const std::u32string& run)
{
    std::vector<Letter> letters;
    if (run.size() < CodesOfPaint)
        return letters;
    const Letter paint{.top = ReadColor(run.data()),
        .bottom = ReadColor(run.data() + 4),
        .gradient = (run[CodesOfPaint - 1] & HasGradient) != 0};
    // Letters start at code 9, or at 13 when an outline's colour comes between.
    const std::size_t start = CodesOfPaint + (IsOutlined(run) ? CodesOfOutline : 0);
    for (std::size_t at = start; at + CodesALetter <= run.size(); at += CodesALetter) {
        const char32_t* codes = run.data() + at;
        Letter letter = paint;
        letter.code = codes[0] & ~OwnColor;
        letter.x = std::bit_cast<int>(codes[1]);
        letter.y = std::bit_cast<int>(codes[2]);
        if ((codes[0] & OwnColor) != 0 && at + CodesALetter + 4 <= run.size()) {
            letter.top = ReadColor(codes + CodesALetter);
            letter.gradient = false;
            // Together with the loop's own step this passes 7 codes, the letter's three and its
            // colour's four.
            at += 4;
        }
        letters.push_back(letter);
    }
    return letters;
}

Bitmap LetterRun::Rasterise(const std::u32string& run, int pixelSize, int outline)
{
    struct Placed {
        const Bitmap* glyph;
        int x = 0, y = 0;
        Vertex::Rgba top{}, bottom{};
    };
    thread_local KeptGlyphs kept;
    // Trimming has to come before any glyph is placed, as the placed letters point into the store.
    // Adding glyphs later does not move those already in the unordered_map.
    kept.Trim();
    std::vector<Placed> placed;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const std::vector<Letter> letters = Read(run);
    // Coloured at its corners, as the painter would colour its quad.
    const auto place = [&](const Letter& letter, int width, const std::optional<Color>& flat) {
        const Bitmap& glyph = kept.Of({letter.code, pixelSize, width},
            [&] { return Fonts::Rasterise(letter.code, pixelSize, width); });
        // A glyph without pixels leaves the bounds as they are.
        if (glyph.pixels.empty())
            return;
        const auto size = static_cast<float>(pixelSize);
        const bool gradient = letter.gradient && !flat;
        const Color color = flat.value_or(letter.top);
        // The glyph's edges are divided by the font size, as GradientAt expects: a top of -14
        // pixels at size 20 is -0.7.
        const Color upper = gradient
            ? GradientAt(letter.top, letter.bottom, static_cast<float>(glyph.top) / size)
            : color;
        const Color lower = gradient ? GradientAt(letter.top, letter.bottom,
                                           static_cast<float>(glyph.top + glyph.height) / size)
                                     : color;
        const int x = letter.x + glyph.left;
        const int y = letter.y + glyph.top;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + glyph.width);
        bottom = std::max(bottom, y + glyph.height);
        placed.push_back({&glyph, x, y, Premultiplied(upper), Premultiplied(lower)});
    };
    if (const std::optional<Color> under = OutlineUnder(run)) {
        // All outlines go down before any letter, so that none covers the letter beside it. The
        // flat colour replaces even a letter's own one in this pass.
        for (const Letter& letter : letters)
            place(letter, outline, under);
        for (const Letter& letter : letters)
            place(letter, 0, std::nullopt);
    } else {
        for (const Letter& letter : letters)
            place(letter, outline, std::nullopt);
    }
    // With nothing placed the bounds still hold their starting extremes, whose difference would
    // overflow.
    if (placed.empty())
        return {};

    Bitmap result(right - left, bottom - top);
    result.left = left;
    result.top = top;
    for (const Placed& letter : placed) {
        const Bitmap& glyph = *letter.glyph;
        for (int row = 0; row < glyph.height; ++row) {
            // The driver mixes the corners' colours at the middle of each pixel.
            const float t = (static_cast<float>(row) + 0.5f) / static_cast<float>(glyph.height);
            // Gives a factor from 0 to 1. In a glyph 4 rows high, the first row has t = 0.125, so
            // 200 above and 100 below mix to 187.5 / 255.
            const auto mix = [t](std::uint8_t from, std::uint8_t to) {
                return (static_cast<float>(from) + (static_cast<float>(to) - from) * t) / 255;
            };
            // Blue comes first, to match the channels' shifts of 0, 8, 16 and 24 in the loops
            // below.
            const float tint[] = {mix(letter.top.b, letter.bottom.b),
                mix(letter.top.g, letter.bottom.g), mix(letter.top.r, letter.bottom.r),
                mix(letter.top.a, letter.bottom.a)};
            for (int column = 0; column < glyph.width; ++column) {
                const std::uint32_t ink = glyph.At(column, row);
                if (ink == 0)
                    continue;
                // The bounds take in every placed glyph, so neither index falls outside the
                // result.
                std::uint32_t& pixel = result.At(letter.x - left + column, letter.y - top + row);
                float source[4];
                for (int channel = 0; channel < 4; ++channel)
                    source[channel] = static_cast<float>(Channel(ink, 8 * channel)) * tint[channel];
                // What lies beneath keeps the share that the source's alpha leaves. A source alpha
                // of 127.5 over 200 gives 127.5 + 200 * 0.5 = 227.5, rounded to 228.
                const float keep = 1 - source[3] / 255;
                std::uint32_t mixed = 0;
                for (int channel = 0; channel < 4; ++channel) {
                    const float value =
                        source[channel] + static_cast<float>(Channel(pixel, 8 * channel)) * keep;
                    // Clamped to a byte, so that no channel spills into the next one's bits.
                    mixed |= static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.f, 255.f)))
                        << (8 * channel);
                }
                pixel = mixed;
            }
        }
    }
    return result;
}
