/*
 * Checks the plain value types at their edges: limits of integer width, rounding, calendar ends
 * and malformed text. Results are compared as text where the exact digits matter, and parsers are
 * fed both what they must accept and what they must refuse.
 */
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BigInt, CrossesThe64BitBoundaryInBothDirections)
{
    const BigInt highest = std::numeric_limits<std::int64_t>::max();
    const BigInt lowest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ((highest + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((lowest - 1).ToString(), "-9223372036854775809");
    // In 64 bits this quotient and the absolute value below would overflow, since the lowest value
    // has no positive counterpart.
    EXPECT_EQ(lowest / -1, highest + 1);
    EXPECT_EQ(lowest.Abs(), highest + 1);
    EXPECT_EQ((highest * highest).ToString(), "85070591730234615847396907784232501249");
    // A large intermediate result must shrink back to the small range once it fits again.
    EXPECT_TRUE((highest * highest / highest).FitsInt64());
    EXPECT_LT(lowest - 1, lowest);
    EXPECT_GT(highest + 1, 5);
    // An unsigned value above the signed maximum must not wrap round to -1.
    EXPECT_EQ(BigInt(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
}

TEST(BigInt, DividesTowardZeroAndSaturatesConversions)
{
    const BigInt huge = BigInt::Pow(10, 400);
    // The remainder takes the sign of the dividend, and the quotient below is cut to -1 where
    // rounding down would give -2.
    EXPECT_EQ((-huge - 7) % 10, -7);
    EXPECT_EQ((-huge - 7) / huge, -1);
    EXPECT_THROW(huge / 0, std::domain_error);
    EXPECT_EQ(huge.ToInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(BigInt(-3'000'000'000).ToInt(), std::numeric_limits<int>::min());
    // The largest finite float is returned, not infinity.
    EXPECT_EQ(huge.ToFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(BigInt::FromDouble(-0x1p70), -BigInt::Pow(2, 70));
}

TEST(BigInt, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(BigInt::Parse(" +100000000000000000000 "), BigInt::Pow(10, 20));
    for (const char* text : {"", "-", "+-1", "1.5", "1e3", "10000000000 0000000000", "0x10"})
        EXPECT_FALSE(BigInt::TryParse(text)) << text;
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesIndependently)
{
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    const auto copy = map;
    map.erase("c");
    // An erased key that is set again goes to the end, while a key still present keeps its place
    // when its value changes.
    map["c"] = 4;
    map["a"] = 5;
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"a", 5}, {"b", 3}, {"c", 4}}));
    EXPECT_EQ(copy.at("a"), 2);
    EXPECT_EQ(copy.begin()->first, "c");
    EXPECT_EQ(copy.Find("d"), nullptr);
}

TEST(Format, WritesNumbers)
{
    // Halves round away from zero on the decimal digits a float is written with: 1.005f is stored
    // slightly below 1.005 yet gives 1.01. A negative number that rounds to zero loses its sign,
    // and the minus does not count towards the digits of D2.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {{7, "D2", "07"},
        {-7, "D2", "-07"}, {1234567, "N0", "1,234,567"}, {999.995, "N2", "1,000.00"},
        {2.5f, "F0", "3"}, {1.005f, "F2", "1.01"}, {-0.004f, "F2", "0.00"}, {12, "F1", "12.0"},
        {0.1f + 1.7f, "", "1.8"}, {1e10f, "", "10000000000"}, {0.00005f, "0.####", "0.0001"},
        {3.0f, "0.####", "3"}, {1e-30, "F1", "0.0"}, {0.0f, "", "0"}, {5, "00", "05"},
        {BigInt::Pow(10, 20), "N0", "100,000,000,000,000,000,000"}};
    for (const auto& [number, format, text] : cases)
        EXPECT_EQ(FormatNumber(number, format), text);
}

TEST(Format, FillsPlaceholdersOnceAndLeavesFaultyOnes)
{
    // The text put in for {1} is itself "{0}" and must not be filled again. {2} has no argument
    // and the last brace is never closed, so both stay as they are.
    EXPECT_EQ(Format("{1}: {0:F1}% {{0}} {2} {", 2.25f, "{0}"), "{0}: 2.3% {0} {2} {");
}

TEST(DateTime, ReadsWhatItWritesAndRefusesImpossibleDates)
{
    for (const char* text : {"0001-01-01T00:00:00Z", "2028-02-29T23:59:59.250Z"})
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), text);
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime());
    EXPECT_EQ(DateTime::Parse("2027/3/9"), DateTime(2027, 3, 9));
    // Times are kept in UTC: 08:00 at +09:00 is 23:00 on the day before.
    EXPECT_EQ(DateTime::Parse("2027-01-04T08:00:00+09:00"), DateTime(2027, 1, 3, 23));
    for (const char* text : {"", "2027-02-29", "2027-01-04T24:00", "2027-01", "2027-01-04x"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, CountsInCalendarUnits)
{
    const DateTime time(2027, 1, 31, 21, 15, 40);
    EXPECT_EQ(time.DayOfWeek(), 0);
    // February 2027 has no 31st, so the day is cut to the 28th.
    EXPECT_EQ(time.AddMonths(1), DateTime(2027, 2, 28, 21, 15, 40));
    // From 21:15:40 to midnight is 2:44:20, and one whole day follows before February 2 begins.
    const TimeSpan left = time.Date().AddDays(2) - time;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()),
        std::tuple(1, 2, 44, 20));
    // A shift far beyond the calendar stops in its last year instead of overflowing.
    EXPECT_EQ(time.AddDays(1e300).Year(), 9999);
}

TEST(Json, KeepsOrderAndEveryDigitAfterAByteOrderMark)
{
    const std::string text = R"({"z":[-1)" + std::string(400, '0') +
        R"(,18446744073709551615,0.1],"a":"등불\n\"","m":{},"n":null})";
    const Json json = Json::Parse("\xEF\xBB\xBF" + text);
    EXPECT_EQ(json.At("z").AsArray()[0].AsBigInt(), -BigInt::Pow(10, 400));
    // The keys are deliberately unsorted, so equal text proves that their order was kept along
    // with each digit.
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.Dump(2)), json);
    EXPECT_EQ(Json(1.15f).Dump(), "1.15");
}

TEST(Json, WhatItWritesReadsBackAsItWas)
{
    // A negative zero written as "-0" would read back as the whole number 0 and be written "0".
    for (const char* text : {"-0.0", "-0", "0.0", "-1e-320", "5.0", "1e300", "-2.5"}) {
        // The first writing may spell the number differently from the source, so the second is
        // compared with the first and not with the text.
        const std::string once = Json::Parse(text).Dump();
        EXPECT_EQ(Json::Parse(once).Dump(), once) << text;
    }
}

TEST(Json, RefusesMalformedTextAndWrongKinds)
{
    // The long run of brackets must be refused as too deeply nested before recursion uses up the
    // stack.
    for (const std::string& text :
        std::vector<std::string>{"", "[1,]", "{} x", "1e999", std::string(100000, '[')})
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);
    // One above the largest int.
    EXPECT_THROW(Json::Parse("2147483648").AsInt(), JsonError);
    EXPECT_THROW(Json::Parse("1.5").AsInt(), JsonError);
    EXPECT_THROW(Json::Parse("1e39").AsFloat(), JsonError);
    EXPECT_THROW(Json("1").AsInt(), JsonError);
}
