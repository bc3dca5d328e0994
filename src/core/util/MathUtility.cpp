/*
 * Scales big integers by fractional factors using whole numbers only, and adds helpers for chance,
 * directions and facing. A factor becomes a count of ten-thousandths, the value is multiplied by
 * it, and the product is divided by 10000 again. The random helpers draw from the game's shared
 * generator, so each call moves its sequence on.
 */
#include "core/util/MathUtility.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/FloatMemo.h"
#include "engine/base/Parse.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

#include <array>
#include <charconv>
#include <cmath>

namespace MathUtility {

namespace {

constexpr int fixedDecimals = 4;
// Must stay ten to the power of `fixedDecimals`, since `ToFixed` shifts by one and the callers
// divide by the other.
constexpr int fixedOne = 10000;
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

/// The factor in ten-thousandths. Going through its decimal digits keeps 0.00005 a half, which it
/// is not in binary.
BigInt ToFixed(double factor, int significantDigits)
{
    // Infinity and NaN are written without an exponent, so the search for 'e' below would fail.
    if (!std::isfinite(factor))
        return 0;
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
        std::abs(factor), std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer.data(), written.ptr);
    const auto mark = text.find('e');

    std::int64_t digits = 0;
    for (const char digit : text.substr(0, mark)) {
        if (digit != '.')
            digits = digits * 10 + (digit - '0');
    }
    // With 7 digits, 1.5 is written 1.500000e+00: digits are 1500000 and the shift is 0 - 6 + 4 =
    // -2, which leaves 15000.
    int shift = ParseInt(text.substr(mark + 1)) - (significantDigits - 1) + fixedDecimals;
    for (; shift < 0; ++shift)
        digits = (shift == -1 ? digits + 5 : digits) / 10;

    BigInt fixed = factor < 0 ? -digits : digits;
    // The zeros are added to the big integer, as a large factor would overflow 64 bits.
    for (; shift > 0; --shift)
        fixed *= 10;
    return fixed;
}

BigInt MultiplyFixed(const BigInt& value, const BigInt& fixedFactor)
{
    const BigInt product = value * fixedFactor;
    // 5 times 0.5 is 25000, plus 5000, which gives 3. For -5 nothing is added, and -25000 is cut
    // to -2.
    return (product.Sign() > 0 ? product + fixedOne / 2 : product) / fixedOne;
}

/// The same few factors come back hit after hit, so the last ones seen are kept.
BigInt FixedOfFloat(float factor)
{
    // Each thread keeps its own memo, so no lock is needed.
    thread_local FloatMemo<BigInt> fixedOf;
    // Seven digits hide the tail that widening brings: 0.1f is 0.10000000149 as a double, but
    // counts as 0.1.
    return fixedOf.Get(
        factor, [](float f) { return ToFixed(static_cast<double>(f), floatDigits); });
}

} // namespace

BigInt Multiply(const BigInt& value, float factor)
{
    return MultiplyFixed(value, FixedOfFloat(factor));
}

BigInt Multiply(const BigInt& value, double factor)
{
    return MultiplyFixed(value, ToFixed(factor, doubleDigits));
}

BigInt Divide(const BigInt& value, float divisor)
{
    constexpr auto largest = static_cast<double>(std::numeric_limits<float>::max());
    const double exact = std::round(static_cast<double>(divisor) * fixedOne);
    // Scaling can carry a large divisor past the range of a float, so it is clamped before
    // narrowing.
    const auto fixed = static_cast<float>(std::clamp(exact, -largest, largest));
    // Multiplying first keeps the fraction: 10 divided by 0.25 is 100000 / 2500 = 40.
    return value * fixedOne / BigInt::FromDouble(static_cast<double>(fixed));
}

BigInt Clamp(const BigInt& value, const BigInt& min, const BigInt& max)
{
    return std::min(std::max(value, min), max);
}

int SimulateGacha(int trials, float percent)
{
    int successes = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // The strict comparison makes a chance of 0 fail even on a draw of 0.
        if (static_cast<double>(percent) * 0.01 > static_cast<double>(Random::Game().Value()))
            ++successes;
    }
    return successes;
}

Vec2 GetRandomBoundPointMinMax(const Rect& bounds)
{
    const float x = Random::Game().Range(bounds.Min().x, bounds.Max().x);
    return {x, Random::Game().Range(bounds.Min().y, bounds.Max().y)};
}

int GetNormal(float mean, float deviation)
{
    // A distribution that lies wholly below 1 would be drawn from for ever.
    constexpr int mostDraws = 10000;
    for (int draw = 0; draw < mostDraws; ++draw) {
        // The Box-Muller method. Subtracting from 1 turns a draw of 0 into log(1), where log(0)
        // would be minus infinity.
        const float radius = std::sqrt(-2 * std::log(1 - Random::Game().Value()));
        const float z = radius * std::sin(2 * Pi * (1 - Random::Game().Value()));
        // The fraction is cut before the test, so 1.9 is accepted as 1 while 0.9 becomes 0 and is
        // drawn again.
        if (const int value = ExtensionContainer::Truncate(z * deviation + mean); value >= 1)
            return value;
    }
    return 1;
}

Vec2 GetTurnDirectionByAngle(Vec2 direction, float degrees)
{
    return direction.Rotated(degrees);
}

Vec2 GetTrigonometricFunctions(int index, int amount)
{
    // The division is done in float, so 7 directions lie about 51.43 degrees apart, not 51.
    return Vec2::FromAngle(360 / static_cast<float>(amount) * static_cast<float>(index));
}

void RotateAround(Object& object, Vec2 point, float degrees)
{
    object.SetPosition(point + (object.Position() - point).Rotated(degrees));
}

int GetDirection(float value)
{
    return value > 0 ? 1 : -1;
}
int GetDirection(const Object& object)
{
    return GetDirection(object.LocalScale().x);
}
bool IsLook(const Object& self, const Object& target)
{
    // A cosine above 0 means less than 90 degrees to either side of the facing.
    return IsLookByAngle(self, target, 0);
}

bool IsLookByAngle(const Object& self, const Object& target, float cosine)
{
    const Vec2 right = Vec2::FromAngle(self.Rotation());
    // A mirrored object faces against its own right. With a `cosine` of 0.5, the target must lie
    // within 60 degrees of the facing.
    const Vec2 facing = self.Scale().x > 0 ? right : -right;
    return Dot(facing, (target.Position() - self.Position()).Normalized()) > cosine;
}

} // namespace MathUtility
