#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A signed integer of any size, for currencies, health and damage. A value that fits 64 bits is
/// held inline and a larger one shares its immutable digits, so copying never allocates.
class BigInt {
public:
    BigInt() = default;

    template <std::integral T>
        requires(std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t))
    BigInt(T value) : small(value)
    {
    }
    BigInt(std::uint64_t value);

    /// Reads decimal digits, with an optional sign and surrounding white space.
    static std::optional<BigInt> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static BigInt Parse(std::string_view text);
    /// Drops the fraction. A value that is not finite gives 0.
    static BigInt FromDouble(double value);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    std::string ToString() const;
    /// These conversions saturate at the limits of their type.
    int ToInt() const;
    std::int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;

    bool FitsInt() const { return !wide && small == static_cast<int>(small); }
    bool FitsInt64() const { return !wide; }
    bool IsZero() const { return small == 0; }
    int Sign() const { return (small > 0) - (small < 0); }
    BigInt Abs() const { return small < 0 ? -*this : *this; }

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    /// Cuts toward zero. Throws std::domain_error for a divisor of 0.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    /// Has the sign of the dividend. Throws std::domain_error for a divisor of 0.
    friend BigInt operator%(const BigInt& a, const BigInt& b);

    BigInt operator-() const { return BigInt() - *this; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    BigInt& operator%=(const BigInt& other) { return *this = *this % other; }
    BigInt& operator++() { return *this += 1; }
    BigInt& operator--() { return *this -= 1; }

    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b)
    {
        return a.wide || b.wide ? CompareWide(a, b) <=> 0 : a.small <=> b.small;
    }
    friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

    friend std::ostream& operator<<(std::ostream& stream, const BigInt& value);

private:
    struct Wide;
    static int CompareWide(const BigInt& a, const BigInt& b);

    std::int64_t small = 0;           ///< The value, or just its sign while `wide` is set.
    std::shared_ptr<const Wide> wide; ///< Set only for values beyond 64 bits.
};
