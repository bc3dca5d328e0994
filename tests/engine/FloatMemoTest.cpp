#include "engine/base/FloatMemo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FloatMemo, WorksOutEachArgumentOnceAndNeverMixesTwoThatShareASlot)
{
    // With one slot, every argument shares it.
    FloatMemo<std::string, 0> memo;
    int computed = 0;
    const auto text = [&](float value) {
        ++computed;
        return std::to_string(value);
    };
    EXPECT_EQ(memo.Get(1.5f, text), "1.500000");
    EXPECT_EQ(memo.Get(1.5f, text), "1.500000");
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(memo.Get(2.5f, text), "2.500000");
    EXPECT_EQ(memo.Get(1.5f, text), "1.500000");
    EXPECT_EQ(computed, 3);
    // Zero and minus zero are told apart, as a computation may tell them apart.
    EXPECT_EQ(memo.Get(0.0f, text), "0.000000");
    EXPECT_EQ(memo.Get(-0.0f, text), "-0.000000");
}

TEST(FloatMemo, AnEmptySlotIsNotTakenForAZeroArgument)
{
    FloatMemo<int> memo;
    EXPECT_EQ(memo.Get(0.0f, [](float) { return 7; }), 7);
}

} // namespace
