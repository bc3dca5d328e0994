#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace {

std::string Accents(int count)
{
    std::string accents;
    for (int i = 0; i < count; ++i)
        accents += i % 2 == 0 ? "\u0301" : "\u0300";
    return accents;
}

} // namespace

TEST(Unicode, NamesAreJudgedByWhatUnicodeSaysOfTheirLetters)
{
    const std::pair<std::string, bool> cases[] = {
        // Letters with their accents written either way, joining signs, punctuation and symbols.
        {"Wren", true}, {"Wrén", true}, {"Wre\u0301n", true}, {"Nguyễn", true},
        {"Nguye\u0323\u0302n", true}, {"등불지기", true}, {"ひかり", true}, {"Guest_1234567", true},
        {"Jean-Luc", true}, {"O'Neil", true}, {"Wren★", true}, {"Wren!", true},
        {"Wren\U0001F600", true}, {"ᏣᎳᎩ", true},
        // What does not show: a variation selector, tags, a turned-off shaping, a Mongolian
        // selector, a Khmer inherent vowel, a musical format sign, private use, a blank braille
        // cell, and a stack of accents.
        {"Wr\uFE0Fen", false}, {"Wren\U000E0001", false}, {"Wr\U000E0100en", false},
        {"W\u206Aren", false}, {"Wr\u180Ben", false}, {"Wre\u17B4n", false},
        {"Wren\U0001D173", false}, {"Wr\U000FFF10en", false}, {"\u2800Wren", false},
        {"Wre" + Accents(10) + "n", false}, {"Wre" + Accents(5) + "n", false},
        {"Wre" + Accents(4) + "n", true}, {"Wre\u0301\u0301n", false}, {"\u0301Wren", false},
        // Unassigned, joiners, spaces, controls, braille, the ranking row's separators, bytes
        // that are no text.
        {"Wr\U0003FFFDen", false}, {"Wr\uFFFFen", false}, {"Wr\u200Den", false}, {"Wr en", false},
        {"Wren\u00A0", false}, {"Wr\ten", false}, {"Wren\u0085", false}, {"Wr\u2813en", false},
        {"a|b", false}, {"a,b", false}, {"", false}, {"W\xc3ren", false}};
    for (const auto& [name, fit] : cases)
        EXPECT_EQ(Unicode::IsFitForName(name), fit) << name;
}

TEST(Unicode, NamesThatReadAlikeFoldToOne)
{
    const auto same = [](std::string_view a, std::string_view b) {
        return Unicode::FoldForComparison(a) == Unicode::FoldForComparison(b);
    };
    EXPECT_TRUE(same("Wren", "WREN"));
    EXPECT_TRUE(same("Wrén", "Wre\u0301n"));
    EXPECT_TRUE(same("Wren", "Ｗｒｅｎ"));
    EXPECT_TRUE(same("Wren", "Wr\uFE0Fen"));
    EXPECT_TRUE(same("Straße", "STRASSE"));
    EXPECT_FALSE(same("Wren", "Wrén"));
    EXPECT_FALSE(same("Wren", "Wern"));
}

TEST(Unicode, BlanksAreEveryWidthOfSpaceAndWhatIsIgnored)
{
    for (const char32_t blank : {U' ', U'\u3000', U'\u00A0', U'\u200B', U'\uFE0F', U'\u3164',
             U'\u115F', U'\U000E0001', U'\u2028'})
        EXPECT_TRUE(Unicode::IsBlankOrIgnorable(blank)) << static_cast<int>(blank);
    for (const char32_t letter : {U'W', U'가', U'\u0301', U'\u2800', U'_', U'\t'})
        EXPECT_FALSE(Unicode::IsBlankOrIgnorable(letter)) << static_cast<int>(letter);
}
