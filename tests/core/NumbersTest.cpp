/*
 * Pins down the exact results of the number helpers: enum names and values, short display text,
 * scaling of big integers by floats, conversion to int, cell lists and chance. Most tests are
 * tables of inputs and results chosen at the edges where rounding, cutting or refusing sets in.
 * The chance tests instead roll many times and allow a margin, each with a World alive around the
 * rolls.
 */
#include "core/types/E.h"
#include "core/util/ExtensionContainer.h"
#include "core/util/MathUtility.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace ExtensionContainer;

TEST(Enumerations, BindNamesAndNumbersInDeclarationOrder)
{
    EXPECT_EQ(static_cast<int>(E::Parse<E::DiceRarity>("D")), 100);
    EXPECT_FALSE(E::TryParse<E::Rarity>("Rare"));
    EXPECT_EQ(E::ToString(E::RedNotiType::Figrue_Dungeon), "Figrue_Dungeon");
    EXPECT_EQ(E::Values<E::EquipType>().front(), E::EquipType::helmet);
    // No QuestState has the value 0, so a zero-initialised one is not a defined state.
    EXPECT_FALSE(E::IsDefined(E::QuestState{}));
}

TEST(ShortString, CutsToTwoDecimalsAndAUnit)
{
    // Digits are cut, so 1999 gives 1.99A, and the sign is dropped. Each unit covers three digits:
    // 10^78 is the 26th step, Z, 10^81 goes on with AA, and 10^237 is the 79th, CA.
    const std::pair<BigInt, const char*> cases[] = {{0, "0"}, {-999, "999"}, {1000, "1.00A"},
        {1999, "1.99A"}, {123456, "123.45A"}, {-1234567, "1.23B"}, {BigInt::Pow(10, 78), "1.00Z"},
        {BigInt::Pow(10, 81), "1.00AA"}, {BigInt::Pow(10, 237) - 1, "999.99BZ"},
        {BigInt::Pow(10, 237), "1.00CA"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToShortString(value), text);
}

TEST(Multiply, RoundsTheFactorToFourDecimalsAndOnlyPositiveProductsUp)
{
    // The factor is rounded first: 0.00004 becomes 0, while 0.00005 becomes 0.0001 and turns 10000
    // into 1. Then the product: 1.5 goes up to 2, but -1.5 becomes -1.
    const std::tuple<int, float, std::int64_t> cases[] = {{100, 1.5f, 150}, {3, 0.5f, 2},
        {1, 0.4999f, 0}, {-3, 0.5f, -1}, {3, -0.5f, -1}, {10, 0.00004f, 0}, {10000, 0.00005f, 1},
        {10000, -0.00005f, -1}, {12345, 1.15f, 14197}, {1, 16777216.0f, 16777220}, {7, 1e-30f, 0},
        {7, 0, 0}};
    for (const auto& [value, factor, product] : cases)
        EXPECT_EQ(MathUtility::Multiply(value, factor), product) << value << " × " << factor;
    EXPECT_EQ(MathUtility::Multiply(BigInt::Pow(10, 30), 1e30f), BigInt::Pow(10, 60));
    EXPECT_EQ(MathUtility::Divide(100, 0.3f), 333);
    // At four decimals this divisor is 0, hence the exception.
    EXPECT_THROW(MathUtility::Divide(1, 0.00004f), std::domain_error);
    // With the bounds crossed, the upper one wins.
    EXPECT_EQ(MathUtility::Clamp(5, 10, 3), 3);
}

TEST(Multiply, GivesEachFactorItsOwnProductWhateverCameBefore)
{
    // More factors than are kept, so that they push one another out, met in turn and then
    // backwards. Times ten thousand, each gives itself to four decimals.
    std::vector<float> factors;
    for (int i = 1; i <= 3000; ++i)
        factors.push_back(static_cast<float>(i) * 0.0137f);
    for (const bool backwards : {false, true, false}) {
        for (std::size_t n = 0; n < factors.size(); ++n) {
            const float factor = factors[backwards ? factors.size() - 1 - n : n];
            const double product = MathUtility::Multiply(10000, factor).ToDouble();
            // Neighbouring factors differ by 0.0137, or 137 after multiplying, so a product
            // returned for the wrong factor falls far outside the tolerance of 1.
            ASSERT_NEAR(product, static_cast<double>(factor) * 10000, 1) << factor;
        }
    }
}

TEST(FloatToInt, RoundsHalvesToEvenAndSaturates)
{
    EXPECT_EQ(ToInt(2.5f), 2);
    EXPECT_EQ(ToInt(-3.5f), -4);
    EXPECT_EQ(Truncate(1e20f), std::numeric_limits<int>::max());
}

TEST(CellLists, KeepEmptyPiecesWhichNoNumberAccepts)
{
    // Spaces go even from inside a piece, so "a b" becomes "ab", and the blank between two commas
    // stays as an empty string. That is why "1,,2" is refused as numbers.
    EXPECT_EQ(ParseArrayStr("a b, ,c"), (std::vector<std::string>{"ab", "", "c"}));
    EXPECT_EQ(ParseArrayInt("1, +2 ,-3"), (std::vector{1, 2, -3}));
    EXPECT_THROW(ParseArrayInt("1,,2"), std::invalid_argument);
    EXPECT_THROW(ParseArrayFloat("nan"), std::invalid_argument);
}

TEST(Chance, FollowsThePercentage)
{
    const World world;
    int hits = 0;
    for (int roll = 0; roll < 10000; ++roll) {
        ASSERT_FALSE(CheckChance0100(0));
        ASSERT_TRUE(CheckChance0100(100));
        hits += CheckChance0100(25);
    }
    // The margin is more than four standard deviations (about 43), so chance alone hardly ever
    // fails it. The 0.8 in the next line is a percentage too: 100000 × 0.8% = 800.
    EXPECT_NEAR(hits, 2500, 200);
    EXPECT_NEAR(MathUtility::SimulateGacha(100000, 0.8f), 800, 120);
    EXPECT_EQ(MathUtility::GetNormal(-100, 1), 1);
}

TEST(Chance, DrawsDistinctElementsAndEndsWhenTheyRunOut)
{
    const World world;
    // Three are asked for, but only two different values exist, so both come back. Asking for more
    // than the list's length, as in the last line, gives nothing at all.
    auto drawn = GetRandomElements(std::vector{7, 7, 9, 7}, 3);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (std::vector{7, 9}));
    EXPECT_EQ(GetRandomElements(std::vector{1, 2, 3}, 2).size(), 2u);
    EXPECT_TRUE(GetRandomElements(std::vector{1, 2, 3}, 4).empty());
}
