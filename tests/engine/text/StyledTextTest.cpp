// Bold markup, and what a very long text costs to lay out.
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

float WidthOf(std::string_view text)
{
    return LayoutText(text, {}).size.x;
}

} // namespace

TEST(StyledText, BoldIsDrawnBoldAndTakesMoreRoom)
{
    const auto glyphs =
        LayoutText("a<b>b<color=red>c</b>d</color></b>e<b><b>f</b>g</b>h", {}).glyphs;
    const std::string bold = "0110011";
    ASSERT_EQ(glyphs.size(), bold.size() + 1);
    for (std::size_t i = 0; i < bold.size(); ++i)
        EXPECT_EQ(glyphs[i].bold, bold[i] == '1') << i;
    EXPECT_FALSE(glyphs[7].bold);
    EXPECT_EQ(glyphs[2].color, Color::Parse("#fb6969"));
    EXPECT_EQ(glyphs[2].DrawnCode(), Fonts::CodeOf(U'c', true));
    EXPECT_EQ(glyphs[0].DrawnCode(), U'a');
    EXPECT_FALSE(LayoutText("<b>a</b>", {.literal = true}).glyphs[0].bold);

    for (const char* word : {"Lantern", "등불지기"}) {
        const std::string bolded = std::string("<b>") + word + "</b>";
        EXPECT_GT(WidthOf(bolded), WidthOf(word)) << word;
        EXPECT_TRUE(LayoutText(bolded, {}).missing.empty()) << word;
    }
    // Thickened, a letter has more ink.
    const auto ink = [](const Bitmap& letter) {
        std::uint64_t sum = 0;
        for (const std::uint32_t pixel : letter.pixels)
            sum += pixel & 0xFF;
        return sum;
    };
    for (const char32_t code : {U'W', U'등'})
        EXPECT_GT(ink(Fonts::Rasterise(Fonts::CodeOf(code, true), 48, 0)),
            ink(Fonts::Rasterise(code, 48, 0)) * 11 / 10);
}

TEST(StyledText, CostsInProportionToItsLength)
{
    // A long word broken over thousands of lines, or kept whole for the digit at its end, shrunk
    // step by step and checked for a parted number, as a label does with a long mail: once a
    // matter of seconds, as each line, or each letter past the edge, read the rest of the word.
    const float twenty = WidthOf("aaaaaaaaaaaaaaaaaaaa");
    for (const char* tail : {"", "1"}) {
        const std::string word = std::string(160'000, 'a') + tail;
        const auto start = std::chrono::steady_clock::now();
        const TextLayout layout =
            LayoutText(word, {.size = 24, .minSize = 18, .wrap = true}, {twenty, Unbounded});
        const bool splits = SplitsNumber(layout);
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(splits) << tail;
        if (*tail == '\0')
            EXPECT_GT(layout.lineCount, 4000);
        else
            EXPECT_EQ(layout.lineCount, 1);
        EXPECT_LT(spent, std::chrono::seconds(1)) << "linear, it takes some tens of milliseconds";
    }

    // Letters that no font has are each noted once, however many of them differ.
    std::u32string rare;
    for (char32_t code = U'\U00020000'; code < U'\U00040000'; ++code)
        rare += code;
    const std::string text = Utf8::Encode(rare + rare);
    const auto start = std::chrono::steady_clock::now();
    const TextLayout layout = LayoutText(text, {});
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_GT(layout.missing.size(), rare.size() / 2);
    std::u32string once = layout.missing;
    std::ranges::sort(once);
    EXPECT_EQ(std::ranges::unique(once).begin(), once.end()) << "each noted once";
    EXPECT_LT(spent, std::chrono::seconds(1));
}
