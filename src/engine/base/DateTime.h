#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int SecondsPerMinute = 60;
inline constexpr int MinutesPerHour = 60;

/// A signed length of time, exact to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::chrono::milliseconds length) : length(length) {}

    // These round to the millisecond and saturate far beyond any calendar date.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t TotalMilliseconds() const { return length.count(); }
    double TotalSeconds() const { return static_cast<double>(length.count()) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }

    // The parts a clock would show, each with the sign of the span.
    int Days() const { return static_cast<int>(length / std::chrono::days(1)); }
    int Hours() const { return static_cast<int>(length / std::chrono::hours(1) % 24); }
    int Minutes() const { return static_cast<int>(length / std::chrono::minutes(1) % 60); }
    int Seconds() const { return static_cast<int>(length / std::chrono::seconds(1) % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(length + other.length); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(length - other.length); }
    TimeSpan operator-() const { return TimeSpan(-length); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::chrono::milliseconds length{0};
};

/// An instant in UTC, exact to the millisecond. The default is the first instant of the year 1,
/// which stands for "never". It cannot tell the time: the present comes from a clock.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::invalid_argument for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Reads "2027-01-04", optionally followed by "T09:30:00", a fraction, and "Z" or an offset.
    /// "/" may part the date, and a space may stand for the "T".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static DateTime Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const { return instant.time_since_epoch().count(); }
    /// "2027-01-04T09:30:00Z", with milliseconds only when there are any.
    std::string ToIsoString() const;
    /// Fills yyyy, MM, dd, HH, mm, ss and fff into the pattern.
    std::string ToString(std::string_view pattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// 00:00 of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(instant - other.instant); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

    friend std::ostream& operator<<(std::ostream& stream, DateTime time);

private:
    std::chrono::year_month_day Calendar() const;

    std::chrono::sys_time<std::chrono::milliseconds> instant =
        std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};
