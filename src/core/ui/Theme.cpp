/*
 * Builds the interface's shared styles from a few colour pairs. Small constexpr helpers each take
 * a style by value, set some fields and return it, so they nest: `Surface` or `Flat` makes the
 * base, and `Lit`, `Glossy` and `Framed` add to it. `Raised` and `Gauge` assemble whole buttons
 * and bars from those pieces. The results are constinit, so they are ready before any dynamic
 * initialiser in another source file could read them.
 */
#include "core/ui/Theme.h"

namespace theme {

using ui::BarStyle;
using ui::ButtonStyle;
using ui::Style;
using ui::TextStyle;

namespace {

constexpr float Round = 1000;
// Height of a button's lower edge. `Face` also adds it to the bottom padding, so the two must stay
// in step.
constexpr float Lip = 8;
/// Of the type size. Small type needs a bolder one to stand out on a bright bar or button.
constexpr float TextOutline = 0.1f;
constexpr float SmallTextOutline = 0.13f;
constexpr float LargestSmallText = 24;

constexpr Color Edge = Color::Hex(0x6572ad);

// A vertical gradient as 0xRRGGBB values. Only `Face` reads `lip`, so hues that never become a
// button leave it at 0.
struct Hue {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t lip = 0;
};

constexpr Hue YellowHue{0xffe066, 0xffb627, 0xc97a12};
constexpr Hue GreenHue{0x9bea62, 0x4cc13a, 0x2a8a2e};
constexpr Hue BlueHue{0x7fd0ff, 0x3f94f0, 0x2a5fb8};
constexpr Hue RedHue{0xff8a73, 0xec4a4a, 0xa82a3c};
constexpr Hue PurpleHue{0xd68cff, 0x9a55e8, 0x6332ad};
constexpr Hue OrangeHue{0xffb85c, 0xf5802a, 0xb85018};
constexpr Hue GrayHue{0xa3abc0, 0x7c859e, 0x555c75};
constexpr Hue PanelHue{0x39436e, 0x2b3358};
/// Darker than any panel, so that news in passing stands out from the window under it.
constexpr Hue ToastHue{0x1a1f3d, 0x101429};

constexpr Style Surface(Hue hue, float radius, float outline, ui::Insets pad = 0)
{
    return {.top = Color::Hex(hue.top),
        .bottom = Color::Hex(hue.bottom),
        .radius = radius,
        .outline = outline,
        .ink = color::Ink,
        .pad = pad};
}

// Gives both ends of the gradient the same colour, which makes the surface plain.
constexpr Style Flat(std::uint32_t rgb, float radius, float outline, ui::Insets pad = 0)
{
    return Surface({rgb, rgb}, radius, outline, pad);
}

constexpr Style Lit(Style style)
{
    style.edge = Edge;
    return style;
}

constexpr Style Glossy(Style style, float gloss = 0.45f)
{
    style.gloss = gloss;
    return style;
}

constexpr Style Framed(Style style, Color rim, float shine = 0)
{
    style.rim = rim;
    style.shine = shine;
    return style;
}

constexpr Style RarityTile(Hue hue)
{
    return Framed(Surface(hue, 18, 4, 8), Color::White.WithAlpha(0.5f), 0.4f);
}

// The bottom padding is 6 + 8 = 14 against 6 at the top, which keeps the content centred on the
// part above the lip.
constexpr Style Face(Hue hue)
{
    Style face = Glossy(Surface(hue, 18, 4, {22, 6, 22, 6 + Lip}));
    face.lip = Color::Hex(hue.lip);
    face.lipHeight = Lip;
    return face;
}

// Text without wrapping, outlined by size. The limit is inclusive: 24 gets 0.13, while 28 gets
// 0.1.
constexpr TextStyle Line(float size, Color color = color::Text)
{
    const float outline = size <= LargestSmallText ? SmallTextOutline : TextOutline;
    return {.size = size, .color = color, .outline = outline};
}

// Running text: it wraps and sets no outline, unlike `Line`.
constexpr TextStyle Prose(float size, Color color)
{
    return {.size = size, .color = color, .wrap = true};
}

// The first face takes the hue and the second is gray whatever the hue; `Gray` therefore has two
// equal faces.
constexpr ButtonStyle Raised(Hue hue)
{
    return {Face(hue), Face(GrayHue), Line(28), {164, 76}};
}

// A dark trough with a glossy fill. Only the trough has an outline, so the fill adds none of its
// own inside it.
constexpr BarStyle Gauge(Hue hue)
{
    return {Flat(0x171a30, Round, 4), Glossy(Surface(hue, Round, 0), 0.3f), Color::Hex(0xfff3d6),
        28, Line(22)};
}

// These three are constexpr because button styles below are built from them. The public `Card`,
// `Well` and `Glass` are const but not constexpr, so a constant initialiser could not read them.
constexpr Style CardSurface = Surface({0x434e80, 0x353e6a}, 18, 3, 12);
constexpr Style WellSurface = Flat(0x1f2545, 18, 3, 12);
constexpr Style GlassSurface = Flat(0x1d2240, 20, 4, 10);

// The position in this array is the numeric value of the rarity, so the order must follow the
// enum.
constexpr std::array RarityTiles{RarityTile({0xb9c4d6, 0x6f7c99}), RarityTile({0x6cc8ff, 0x2f6fd6}),
    RarityTile({0xd68cff, 0x7a3fd1}), RarityTile({0xffe07a, 0xf08a24})};

} // namespace

constinit const Style Page{.top = color::Page};
constinit const Style Band = Lit(Surface(PanelHue, 0, 4, {Margin, Gap}));
constinit const Style Panel = Lit(Surface(PanelHue, 32, 4, 24));
// No helper sets a halo, so a lambda called on the spot adds it while the whole remains a constant
// initialiser.
constinit const Style Toast = [] {
    Style toast = Framed(Lit(Surface(ToastHue, 32, 4, 24)), Color::White.WithAlpha(0.4f));
    toast.halo = Color::Black.WithAlpha(0.5f);
    return toast;
}();
constinit const Style Card = CardSurface;
constinit const Style Well = WellSurface;
constinit const Style Trough = Flat(0x12162c, 20, 3, {16, 8});
constinit const Style Tile = Flat(0x39436e, Radius, 3, 10);
constinit const Style Selected = Framed(Surface({0x4f64ad, 0x3a4a8c}, 18, 3, 12), color::Accent);
constinit const Style Selection{
    .radius = 18, .outline = 4, .ink = color::Accent, .rim = Color::White.WithAlpha(0.9f)};
constinit const Style Glass = GlassSurface;
constinit const Style Pill = Flat(0x1d2240, Round, 4, {16, 6});
constinit const Style Tag = Surface(RedHue, Round, 3, {12, 3});
constinit const Style Ribbon = Glossy(Surface({0xffe07a, 0xf08a24}, 20, 4, {40, 10}));
constinit const Style Bubble = Flat(0xffffff, 20, 4, {18, 12});
constinit const Style Cover{.top = color::Shade, .radius = 18};
constinit const Style Dim{.top = Color::Hex(0x1b1546, 0.68f)};
constinit const Style Night{.top = Color::Hex(0x0b0916)};
constinit const Style Rule{.top = Edge.WithAlpha(0.45f), .radius = 2};

const Style& Rarity(E::Rarity rarity)
{
    // A value past the end gets the last tile. A negative one would become a huge unsigned number
    // in the cast and end there too.
    return RarityTiles[std::min(static_cast<std::size_t>(rarity), RarityTiles.size() - 1)];
}

Color RarityColor(E::Rarity rarity)
{
    // The upper colour of the tile's gradient; for value 1 that is 0x6cc8ff.
    return Rarity(rarity).top;
}

// Written out in full because `Line` sets only one colour and this style has two.
constinit const TextStyle Display{56, Color::Hex(0xfff3a6), Color::Hex(0xffb627), TextOutline};
constinit const TextStyle Title = Line(38);
constinit const TextStyle Heading = Line(28);
constinit const TextStyle Value = Line(24);
constinit const TextStyle Body = Prose(24, color::Text);
constinit const TextStyle Small = Line(20);
constinit const TextStyle Muted = Prose(20, color::Muted);
constinit const TextStyle Gain = Line(24, color::Gain);
constinit const TextStyle Accent = Line(24, color::Accent);
constinit const TextStyle Warning = Prose(24, color::Short);
constinit const TextStyle Speech = Prose(22, color::Ink);

constinit const ButtonStyle Yellow = Raised(YellowHue);
constinit const ButtonStyle Green = Raised(GreenHue);
constinit const ButtonStyle Blue = Raised(BlueHue);
constinit const ButtonStyle Red = Raised(RedHue);
constinit const ButtonStyle Purple = Raised(PurpleHue);
constinit const ButtonStyle Orange = Raised(OrangeHue);
constinit const ButtonStyle Gray = Raised(GrayHue);
// Both faces are the same surface here, so the button does not change between them.
constinit const ButtonStyle GlassButton{GlassSurface, GlassSurface, Line(22), {68, 68}};
constinit const ButtonStyle CardButton{CardSurface, WellSurface, Line(24), {56, 56}};
constinit const ButtonStyle Bare{.text = Line(24)};

constinit const BarStyle YellowBar = Gauge(YellowHue);
constinit const BarStyle GreenBar = Gauge(GreenHue);
constinit const BarStyle BlueBar = Gauge(BlueHue);
constinit const BarStyle RedBar = Gauge(RedHue);
constinit const BarStyle PurpleBar = Gauge(PurpleHue);

} // namespace theme
