/*
 * Does arithmetic on inline 64-bit values where it can, and hands the rest to GMP. An operator
 * first tries the machine operation; if an operand is wide or the result overflows, `Wide::Apply`
 * repeats the work on `View`s of both operands. Results from GMP pass through `Wide::Make`, which
 * brings them back inline when they fit. So each value has one form, and the header's `FitsInt64`
 * and comparison rely on that.
 */
#include "engine/base/BigInt.h"

#include "engine/base/Parse.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

// GMP's `long` functions must carry a full `std::int64_t`, and `View` must fit one into a single
// limb.
static_assert(sizeof(long) == sizeof(std::int64_t) && sizeof(mp_limb_t) == sizeof(long));

struct BigInt::Wide {
    Wide() { mpz_init(digits); }
    ~Wide() { mpz_clear(digits); }
    Wide(const Wide&) = delete;
    Wide& operator=(const Wide&) = delete;

    /// Lets GMP read either form of a value without copying it.
    class View {
    public:
        explicit View(const BigInt& value)
        {
            const auto bits = static_cast<mp_limb_t>(value.small);
            // Negating as unsigned also works for the lowest value: -2^63 gives the magnitude
            // 2^63, which no signed 64-bit integer holds.
            magnitude = value.small < 0 ? 0 - bits : bits;
            pointer =
                value.wide ? value.wide->digits : mpz_roinit_n(local, &magnitude, value.Sign());
        }
        // `pointer` may lead into this object's own `local` and `magnitude`, so a copy would point
        // at the old one.
        View(const View&) = delete;
        View& operator=(const View&) = delete;

        mpz_srcptr Get() const { return pointer; }

    private:
        mp_limb_t magnitude;
        mpz_t local;
        mpz_srcptr pointer;
    };

    /// The value that `compute` writes, held inline again if it fits.
    template <class Compute>
    static BigInt Make(Compute compute)
    {
        auto result = std::make_shared<Wide>();
        compute(result->digits);
        // Narrowing here keeps `wide` for values that need it. Without it, equal numbers could
        // exist in two forms.
        if (mpz_fits_slong_p(result->digits))
            return mpz_get_si(result->digits);
        // `small` keeps the sign, so `Sign`, `IsZero` and `Abs` need not look at the digits.
        BigInt value = mpz_sgn(result->digits);
        value.wide = std::move(result);
        return value;
    }

    static BigInt Apply(
        void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInt& a, const BigInt& b)
    {
        // The temporary views last until the end of the full expression, so their pointers stay
        // valid during the operation.
        return Make([&](mpz_ptr result) { operation(result, View(a).Get(), View(b).Get()); });
    }

    mpz_t digits;
};

namespace {

void RequireDivisor(const BigInt& divisor)
{
    if (divisor.IsZero())
        throw std::domain_error("Division by zero");
}

template <class T>
T Limit(int sign)
{
    // `lowest`, because `min` of a floating-point type is its smallest positive value.
    return sign < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

} // namespace

BigInt::BigInt(std::uint64_t value) : small(static_cast<std::int64_t>(value))
{
    // A value from 2^63 up turns negative in the cast, which shows that it needs the wide form.
    if (small < 0)
        *this = Wide::Make([&](mpz_ptr result) { mpz_set_ui(result, value); });
}

std::optional<BigInt> BigInt::TryParse(std::string_view text)
{
    if (const auto value = TryParseInt64(text))
        return *value;
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Checked here because `mpz_set_str` would accept white space between digits. A lone sign is
    // refused as empty.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const BigInt magnitude =
        Wide::Make([&](mpz_ptr result) { mpz_set_str(result, std::string(text).c_str(), 10); });
    return negative ? -magnitude : magnitude;
}

BigInt BigInt::Parse(std::string_view text)
{
    if (const auto value = TryParse(text))
        return *value;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a whole number");
}

BigInt BigInt::FromDouble(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Beyond this bound the cast would be undefined. -2^63 itself takes the GMP path and comes
    // back inline.
    if (std::abs(value) < 0x1p63)
        return static_cast<std::int64_t>(value);
    return Wide::Make([&](mpz_ptr result) { mpz_set_d(result, value); });
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent)
{
    return Wide::Make(
        [&](mpz_ptr result) { mpz_pow_ui(result, Wide::View(base).Get(), exponent); });
}

std::string BigInt::ToString() const
{
    if (!wide)
        return std::to_string(small);
    // `mpz_sizeinbase` leaves out the sign and the terminator, hence 2 more. It may also count one
    // digit too many, so the text is cut to its real length afterwards.
    std::string text(mpz_sizeinbase(wide->digits, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, wide->digits);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInt::ToInt() const
{
    return FitsInt() ? static_cast<int>(small) : Limit<int>(Sign());
}

std::int64_t BigInt::ToInt64() const
{
    return wide ? Limit<std::int64_t>(Sign()) : small;
}

float BigInt::ToFloat() const
{
    constexpr auto largest = static_cast<double>(std::numeric_limits<float>::max());
    // Clamped first, since a double beyond the float range cannot be converted safely.
    return static_cast<float>(std::clamp(ToDouble(), -largest, largest));
}

double BigInt::ToDouble() const
{
    if (!wide)
        return static_cast<double>(small);
    // 2^1024 has 1025 bits and is too large for a double. A number of 1024 bits still fits,
    // because `mpz_get_d` cuts toward zero.
    if (mpz_sizeinbase(wide->digits, 2) > std::numeric_limits<double>::max_exponent)
        return Limit<double>(Sign());
    return mpz_get_d(wide->digits);
}

BigInt operator+(const BigInt& a, const BigInt& b)
{
    std::int64_t sum = 0;
    // The `wide` tests come first: the `small` of a wide value is just its sign and must not be
    // added.
    if (!a.wide && !b.wide && !__builtin_add_overflow(a.small, b.small, &sum))
        return sum;
    return BigInt::Wide::Apply(mpz_add, a, b);
}

BigInt operator-(const BigInt& a, const BigInt& b)
{
    std::int64_t difference = 0;
    if (!a.wide && !b.wide && !__builtin_sub_overflow(a.small, b.small, &difference))
        return difference;
    return BigInt::Wide::Apply(mpz_sub, a, b);
}

BigInt operator*(const BigInt& a, const BigInt& b)
{
    std::int64_t product = 0;
    if (!a.wide && !b.wide && !__builtin_mul_overflow(a.small, b.small, &product))
        return product;
    return BigInt::Wide::Apply(mpz_mul, a, b);
}

BigInt operator/(const BigInt& a, const BigInt& b)
{
    // Must come before both paths, as neither machine division nor GMP reports a zero divisor by
    // an exception.
    RequireDivisor(b);
    // The lowest 64-bit value divided by -1 does not fit.
    if (!a.wide && !b.wide && b.small != -1)
        return a.small / b.small;
    return BigInt::Wide::Apply(mpz_tdiv_q, a, b);
}

BigInt operator%(const BigInt& a, const BigInt& b)
{
    RequireDivisor(b);
    // The lowest value % -1 overflows in the machine operation too, so -1 goes to GMP. Both paths
    // agree on signs: -7 % 3 is -1.
    if (!a.wide && !b.wide && b.small != -1)
        return a.small % b.small;
    return BigInt::Wide::Apply(mpz_tdiv_r, a, b);
}

int BigInt::CompareWide(const BigInt& a, const BigInt& b)
{
    return mpz_cmp(Wide::View(a).Get(), Wide::View(b).Get());
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value)
{
    return stream << value.ToString();
}
