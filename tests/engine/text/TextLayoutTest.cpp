/*
 * Lays out short texts and checks the glyphs that come back: their order, place, colour and the
 * flags for cutting and overflow. Box widths are mostly measured from sample text with WidthOf, so
 * the expected line breaks hold without fixed font metrics. Shown turns a layout back into a
 * string, which lets a test compare wrapping and markup at once. The last tests go below the
 * layout, to the measures and bitmaps it is built on.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

/// What the layout shows, with "|" between lines.
std::string Shown(const TextLayout& layout)
{
    std::u32string text;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A new line is known only by a glyph lying lower than the one before it, so an empty line
        // between two others adds no bar of its own.
        if (i > 0 && layout.glyphs[i].position.y > layout.glyphs[i - 1].position.y)
            text += U'|';
        text += layout.glyphs[i].code;
    }
    return Utf8::Encode(text);
}

float WidthOf(std::string_view text)
{
    return LayoutText(text, {}).size.x;
}

} // namespace

TEST(TextLayout, ReadsMarkupAndLeavesTheRestAlone)
{
    // Known tags vanish even when unclosed or stray, while unknown or malformed ones stay as text.
    // Each byte that is not valid UTF-8 becomes one replacement character, so the cut-off sequence
    // at the end gives two.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#fde401>b</color>c", "abc"},
        {"<color=red>unclosed", "unclosed"},
        {"stray</color>", "stray"},
        {"1 < 2 <b>", "1 < 2 "},
        {"<b>bold</b> <i>x</i>", "bold <i>x</i>"},
        {"<color=nonsense>x", "<color=nonsense>x"},
        {"<color=", "<color="},
        {"a<br>b", "a\nb"},
        {"\xff\xe2\x82", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(StripMarkup(source), shown);

    // Colours nest: closing the inner one brings back the outer for c, and after the last closing
    // d has none.
    const auto glyphs = LayoutText("<color=#ff0000>a<color=#00ff00>b</color>c</color>d", {}).glyphs;
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(glyphs[3].color);
    EXPECT_EQ(Shown(LayoutText("<color=red>a", {.literal = true})), "<color=red>a");
}

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyWhatCannotFit)
{
    const auto wrapped = [](const char* text, const char* widest) {
        return Shown(LayoutText(text, {.wrap = true}, {WidthOf(widest), Unbounded}));
    };
    // Both spaces at the break are dropped, so neither line shows them.
    EXPECT_EQ(wrapped("hold the  wall\nnow", "hold the"), "hold the|wall|now");
    EXPECT_EQ(wrapped("등불을 끝까지 지켜라", "등불을 끝까지 지"), "등불을 끝까지|지켜라");
    EXPECT_EQ(wrapped("aaaaa", "aa"), "aa|aa|a");
    EXPECT_EQ(wrapped("ab", ""), "a|b");

    // Given a floor, a word too wide shrinks before it is split: nine tenths of the width needs
    // about 21.6 of the default 24, which is still above 18.
    const Vec2 narrow{WidthOf("Lanternhold") * 0.9f, Unbounded};
    EXPECT_EQ(
        Shown(LayoutText("Lanternhold", {.minSize = 18, .wrap = true}, narrow)), "Lanternhold");
}

TEST(TextLayout, NeverPartsANumberFromItsUnit)
{
    const Vec2 narrow{WidthOf("x15.0"), Unbounded};
    for (const char* text : {"x15.00A", "Reward x15.00A", "15개"}) {
        const TextLayout layout = LayoutText(text, {.minSize = 18, .wrap = true}, narrow);
        EXPECT_FALSE(SplitsNumber(layout)) << Shown(layout);
        EXPECT_EQ(Shown(layout).find("00|A"), std::string::npos) << text;
    }
    // With no smaller size allowed, the number stays whole and sticks out of the box.
    EXPECT_TRUE(LayoutText("x15.00A", {.wrap = true}, narrow).overflows) << "it says so instead";
    EXPECT_EQ(Shown(LayoutText("aaaaa", {.wrap = true}, {WidthOf("aa"), Unbounded})), "aa|aa|a");

    // What the check sees: a line that goes on with a word that holds a digit.
    TextLayout parted = LayoutText("15A", {});
    // Moves the A down by hand to fake a break inside the word, since the layout itself avoids
    // making one.
    parted.glyphs[2].position.y += 30;
    parted.glyphs[2].continuesWord = true;
    EXPECT_TRUE(SplitsNumber(parted));
    TextLayout words = LayoutText("15 A", {.wrap = true}, {WidthOf("15"), Unbounded});
    EXPECT_EQ(Shown(words), "15|A");
    EXPECT_FALSE(SplitsNumber(words));
}

TEST(TextLayout, ACutTextEndsInAnEllipsisAndShowsNoMarkup)
{
    const char* title = "News from the <color=#ff0000>dunes</color> and far beyond";
    const Vec2 box{WidthOf("News from the dunes"), Unbounded};
    const TextLayout cut = LayoutText(title, {.maxLines = 1}, box);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.lineCount, 1);
    EXPECT_LE(cut.size.x, box.x + 0.1f);
    const std::string shown = Shown(cut);
    EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
    EXPECT_EQ(shown.find('<'), std::string::npos) << shown;
    // "News from the " fills glyphs 0 to 13 and the tag takes none, so 14 is the d of the coloured
    // word.
    EXPECT_EQ(cut.glyphs[14].color, Color::Hex(0xff0000));

    const TextLayout whole = LayoutText("Thank you", {.maxLines = 1}, box);
    EXPECT_FALSE(whole.cut);
    EXPECT_EQ(Shown(whole), "Thank you");
    EXPECT_EQ(Shown(LayoutText("one two three", {.maxLines = 2}, {WidthOf("one two"), Unbounded})),
        "one two|three");
}

TEST(TextLayout, ShrinksToItsFloorAndThenReportsOverflow)
{
    const float width = WidthOf("Claim all");
    // Sizes go down in whole steps: 24 * 0.85 is 20.4, so 20 is the first that fits. Half the
    // width would need 12, below the floor, so the size stops at 18 and overflow is reported.
    const TextLayout shrunk = LayoutText("Claim all", {.minSize = 18}, {width * 0.85f, 40});
    EXPECT_EQ(shrunk.fontSize, 20);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout tooWide = LayoutText("Claim all", {.minSize = 18}, {width / 2, 40});
    EXPECT_EQ(tooWide.fontSize, 18);
    EXPECT_TRUE(tooWide.overflows);
    EXPECT_TRUE(LayoutText("a\nb", {}, {100, 30}).overflows);
}

TEST(TextLayout, AlignsInItsBox)
{
    const TextLayout layout =
        LayoutText("0", {.align = TextAlign::Right, .valign = TextVAlign::Middle}, {200, 100});
    EXPECT_NEAR(layout.glyphs[0].position.x + layout.glyphs[0].advance, 200, 0.01);
    // The glyph's y is its baseline and grows downwards, so half a capital's height above it must
    // be the middle of the box, 50.
    EXPECT_NEAR(layout.glyphs[0].position.y - 24 * Fonts::CapHeight / 2, 50, 0.01);
}

TEST(Fonts, FallBackForSignsAndRareHangulAndReportWhatNoneHas)
{
    for (const char32_t code : std::u32string(U"₩×·…→★똠뷁")) {
        EXPECT_TRUE(Fonts::Measure(code).exists) << Utf8::Encode({&code, 1});
        // Ink wider than two pixels shows that the glyph found is not blank.
        EXPECT_GT(Fonts::Rasterise(code, 24, 0).width, 2) << Utf8::Encode({&code, 1});
    }
    EXPECT_EQ(LayoutText("a 🦄\n🦄", {}).missing, U"🦄");
}

TEST(Fonts, FullStopSitsOnTheLineWithTheDigits)
{
    const Bitmap stop = Fonts::Rasterise(U'.', 100, 0);
    const Bitmap digit = Fonts::Rasterise(U'2', 100, 0);
    // Top plus height is the lower edge of the ink, compared within two pixels at size 100.
    EXPECT_NEAR(stop.top + stop.height, digit.top + digit.height, 2);
}

TEST(Fonts, AnApostropheKeepsToItsWord)
{
    constexpr int size = 100;
    const auto airAfter = [](char32_t code) {
        const Bitmap ink = Fonts::Rasterise(code, size, 0);
        // Advance is per unit of size, so it is scaled to pixels first. Taking off the ink's right
        // edge leaves the blank behind the letter, and the next letter's left offset completes the
        // gap between them.
        return Fonts::Measure(code).advance * size - static_cast<float>(ink.left + ink.width);
    };
    const float space = Fonts::Measure(U' ').advance * size;
    // Between the mark and the letters on either side, less air than half a space.
    EXPECT_LT(
        airAfter(U'\'') + static_cast<float>(Fonts::Rasterise(U's', size, 0).left), space / 2);
    EXPECT_LT(
        airAfter(U'n') + static_cast<float>(Fonts::Rasterise(U'\'', size, 0).left), space / 2);
}
