/*
 * Turns calendar fields and text into milliseconds since 1970 in UTC, and back again. Parsing runs
 * a `Scanner` over the text from front to back, checks the fields with `Exists`, and then applies
 * the fraction and zone as a shift. Adding a span goes through `FromUnixMilliseconds`, which holds
 * the result within the years 1 to 9999. The getters work from the day that `Calendar` finds by
 * rounding down.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace chrono = std::chrono;

namespace {

// About 31,700 years, more than the whole calendar range, yet its milliseconds fit easily into 64
// bits.
constexpr double longestSpanSeconds = 1e12;
// Equal to the default `DateTime`, so a time clamped at the low end compares equal to "never".
constexpr std::int64_t firstInstant = -62'135'596'800'000; // 0001-01-01T00:00:00Z
constexpr std::int64_t lastInstant = 253'402'300'799'999;  // 9999-12-31T23:59:59.999Z

/// Takes the pieces of a date off the front of a text, and remembers whether one was missing.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Skip(std::string_view anyOf)
    {
        if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos)
            return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view Digits()
    {
        const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        // The flag stays set once raised, so a caller can read all the pieces and test it once at
        // the end.
        failed |= digits.empty();
        return digits;
    }

    // -1 lies outside every range that `Exists` checks, so a date field without a usable number is
    // refused.
    int Number() { return TryParseInt(Digits()).value_or(-1); }

    int NumberAfter(std::string_view separators)
    {
        failed |= !Skip(separators);
        return Number();
    }
};

bool Exists(int year, int month, int day, int hour, int minute, int second)
{
    // The plain ranges are tested before chrono sees the numbers, because its month and day types
    // hold small values and could turn a large number into a valid one. `ok` then refuses days
    // such as 30 February.
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
        (chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
        within(second, 0, 59);
}

/// What the fraction of a second and the zone add to the time before them.
TimeSpan ReadFractionAndZone(Scanner& scanner)
{
    chrono::milliseconds shift{0};
    if (scanner.Skip("."))
        shift +=
            chrono::milliseconds(ParseInt((std::string(scanner.Digits()) + "000").substr(0, 3)));
    // Read before `Skip` removes the character. The offset is subtracted to reach UTC, so
    // 09:30+02:00 becomes 07:30.
    const int sign = scanner.rest.starts_with('-') ? -1 : 1;
    if (scanner.Skip("+-")) {
        shift -= sign * chrono::hours(scanner.Number());
        shift -= sign * chrono::minutes(scanner.NumberAfter(":"));
    } else {
        // The "Z" is optional; a time without a zone counts as UTC.
        scanner.Skip("Z");
    }
    return TimeSpan(shift);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // `clamp` would let NaN through, and rounding it has no defined result.
    if (std::isnan(seconds))
        return {};
    seconds = std::clamp(seconds, -longestSpanSeconds, longestSpanSeconds);
    return TimeSpan(chrono::milliseconds(std::llround(seconds * 1000)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!Exists(year, month, day, hour, minute, second))
        throw std::invalid_argument("No such date or time");
    instant = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
        chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    DateTime time;
    time.instant = decltype(instant)(
        chrono::milliseconds(std::clamp(milliseconds, firstInstant, lastInstant)));
    return time;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    // The steps below must keep this order, as each takes its piece off the front. Trimming first
    // keeps a trailing space from being taken for the start of a time.
    Scanner scanner{Trim(text)};
    const int year = scanner.Number();
    const int month = scanner.NumberAfter("-/");
    const int day = scanner.NumberAfter("-/");
    const bool hasTime = scanner.Skip("T ");
    const int hour = hasTime ? scanner.Number() : 0;
    const int minute = hasTime ? scanner.NumberAfter(":") : 0;
    const int second = hasTime && scanner.Skip(":") ? scanner.Number() : 0;
    const TimeSpan shift = hasTime ? ReadFractionAndZone(scanner) : TimeSpan();
    // Text left over is an error. `Exists` is asked here because the constructor below would
    // throw.
    if (scanner.failed || !scanner.rest.empty() || !Exists(year, month, day, hour, minute, second))
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + shift;
}

DateTime DateTime::Parse(std::string_view text)
{
    if (const auto time = TryParse(text))
        return *time;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

std::string DateTime::ToIsoString() const
{
    return ToString(
        UnixMilliseconds() % 1000 == 0 ? "yyyy-MM-ddTHH:mm:ssZ" : "yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const std::pair<std::string_view, std::int64_t> parts[] = {{"yyyy", Year()}, {"MM", Month()},
        {"dd", Day()}, {"HH", Hour()}, {"mm", Minute()}, {"ss", Second()},
        {"fff", TimeOfDay().TotalMilliseconds() % 1000}};
    std::string text(pattern);
    for (const auto& [mark, value] : parts) {
        // The search resumes at the same place, which is safe since the digits put there cannot
        // form a mark. Marks are also replaced inside other words of the pattern, such as the "dd"
        // in "add".
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
    }
    return text;
}

chrono::year_month_day DateTime::Calendar() const
{
    // Rounds down rather than toward zero, so that one millisecond before 1970 falls on 31
    // December 1969.
    return chrono::floor<chrono::days>(instant);
}

int DateTime::Year() const
{
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(chrono::floor<chrono::days>(instant)).c_encoding());
}

DateTime DateTime::Date() const
{
    DateTime date;
    date.instant = chrono::floor<chrono::days>(instant);
    return date;
}

DateTime DateTime::AddMonths(int months) const
{
    // Chrono keeps the day number, so 31 January plus one month is first 31 February, then the
    // 28th or 29th. Taking the month off again does not bring back the 31st.
    auto calendar = Calendar() + chrono::months(months);
    if (!calendar.ok())
        calendar = calendar.year() / calendar.month() / chrono::last;
    DateTime date;
    date.instant = chrono::sys_days(calendar);
    // The calendar holds whole days, so the time of day is added back. The addition also clamps
    // the result.
    return date + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const
{
    return FromUnixMilliseconds(UnixMilliseconds() + span.TotalMilliseconds());
}

std::ostream& operator<<(std::ostream& stream, DateTime time)
{
    return stream << time.ToIsoString();
}
