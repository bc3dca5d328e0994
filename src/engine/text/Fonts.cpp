#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace {

constexpr std::array FontFiles = {
    "/usr/share/fonts/truetype/woowa-bm/BMJUA_ttf.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
};

/// Metrics come in whole pixels, so they are taken at a size where that no longer matters.
constexpr int MeasuringSize = 1000;

/// Jua sets its apostrophe in the middle of a box half as wide again as the mark, so that
/// "Queen's" reads as "Queen' s". It is set with this much air on either side instead.
constexpr int ApostropheAir = 50;

struct CloseFont {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontSet = std::array<std::unique_ptr<TTF_Font, CloseFont>, FontFiles.size()>;

struct Glyph {
    Fonts::GlyphMetrics metrics;
    std::size_t font = 0;
    char32_t drawnAs = 0;
    float lift = 0;  ///< in multiples of the font size
    float shift = 0; ///< leftwards, in multiples of the font size
    bool bold = false;
};

FontSet OpenFonts(int style = TTF_STYLE_NORMAL)
{
    if (TTF_Init() != 0)
        throw std::runtime_error(TTF_GetError());
    FontSet fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        fonts[i].reset(TTF_OpenFont(FontFiles[i], MeasuringSize));
        if (!fonts[i])
            throw std::runtime_error(std::string("Cannot open the font ") + FontFiles[i]);
        TTF_SetFontHinting(fonts[i].get(), TTF_HINTING_NONE);
        TTF_SetFontStyle(fonts[i].get(), style);
    }
    return fonts;
}

bool IsBlank(char32_t code)
{
    return code == U' ' || code == U'\t' || code == 0xA0 || code == 0x3000;
}

/// Measuring and drawing have fonts and locks of their own, so neither waits for the other.
class Library {
public:
    Glyph Find(char32_t code)
    {
        const std::scoped_lock lock(measuringMutex);
        const auto known = glyphs.find(code);
        return known != glyphs.end()
            ? known->second
            : glyphs[code] = (code & Fonts::BoldFlag) != 0 ? ResolveBold(code) : Resolve(code);
    }

    Bitmap Draw(const Glyph& glyph, int pixelSize, int outline);

private:
    Glyph Resolve(char32_t code) const;
    Glyph ResolveBold(char32_t code);

    /// The bold fonts are opened when a bold letter is first asked for.
    static FontSet& Bold(std::optional<FontSet>& fonts)
    {
        if (!fonts)
            fonts = OpenFonts(TTF_STYLE_BOLD);
        return *fonts;
    }

    FontSet measuring = OpenFonts();
    FontSet drawing = OpenFonts();
    std::optional<FontSet> measuringBold;
    std::optional<FontSet> drawingBold;
    std::mutex measuringMutex;
    std::mutex drawingMutex;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Glyph Library::Resolve(char32_t code) const
{
    const char32_t wanted = IsBlank(code) ? U' ' : code;
    for (std::size_t font = 0; font < measuring.size(); ++font) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_Font* face = measuring[font].get();
        if (!TTF_GlyphIsProvided32(face, wanted) ||
            TTF_GlyphMetrics32(face, wanted, &minX, &maxX, &minY, &maxY, &advance) != 0)
            continue;
        // A display font claims characters that it has no ink for.
        if (wanted != U' ' && (maxX <= minX || maxY <= minY))
            continue;
        // Jua hangs below its baseline, and its full stop lower still, where it reads as a comma.
        if (wanted != U'.')
            TTF_GlyphMetrics32(face, U'2', nullptr, nullptr, &minY, nullptr, nullptr);
        const int lift = -minY;
        int shift = 0;
        if (wanted == U'\'') {
            shift = minX - ApostropheAir;
            advance = maxX - minX + 2 * ApostropheAir;
        }
        return {{static_cast<float>(advance) / MeasuringSize, true}, font, wanted,
            static_cast<float>(lift) / MeasuringSize, static_cast<float>(shift) / MeasuringSize};
    }
    if (code == U'?')
        return {};
    constexpr char32_t WonSign = 0x20A9;
    constexpr char32_t FullWidthWonSign = 0xFFE6;
    if (code == WonSign)
        return Resolve(FullWidthWonSign);
    Glyph standIn = Resolve(U'?');
    standIn.metrics.exists = false;
    return standIn;
}

/// The bold letter comes from the font that has the plain one, thickened, and so is wider.
Glyph Library::ResolveBold(char32_t code)
{
    Glyph glyph = Resolve(code & ~Fonts::BoldFlag);
    int advance = 0;
    if (TTF_GlyphMetrics32(Bold(measuringBold)[glyph.font].get(), glyph.drawnAs, nullptr, nullptr,
            nullptr, nullptr, &advance) == 0)
        glyph.metrics.advance = static_cast<float>(advance) / MeasuringSize;
    glyph.bold = true;
    return glyph;
}

Bitmap Library::Draw(const Glyph& glyph, int pixelSize, int outline)
{
    const std::scoped_lock lock(drawingMutex);
    TTF_Font* face = (glyph.bold ? Bold(drawingBold) : drawing)[glyph.font].get();
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, glyph.drawnAs, &minX, nullptr, nullptr, &maxY, nullptr);
    const int baseline = std::max(TTF_FontAscent(face), maxY);
    TTF_SetFontOutline(face, outline);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, glyph.drawnAs, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) +
            static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y) = (row[x] >> 24) * 0x01010101u;
    }
    const auto lift = static_cast<int>(std::lround(glyph.lift * static_cast<float>(pixelSize)));
    const auto shift = static_cast<int>(std::lround(glyph.shift * static_cast<float>(pixelSize)));
    bitmap.left = std::min(minX, 0) - outline - shift;
    bitmap.top = -baseline - outline - lift;
    return bitmap.Trimmed();
}

Library& TheLibrary()
{
    static Library library;
    return library;
}

} // namespace

Fonts::GlyphMetrics Fonts::Measure(char32_t code)
{
    return TheLibrary().Find(code).metrics;
}

Bitmap Fonts::Rasterise(char32_t code, int pixelSize, int outline)
{
    return TheLibrary().Draw(TheLibrary().Find(code), pixelSize, outline);
}
