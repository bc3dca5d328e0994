/*
 * Turns linear progress into eased progress, by a named formula or by a curve through keys. Each
 * named ease is worked out from its family's "in" formula, and its number alone selects family and
 * direction, so the tables here and the enumerators must keep the same order. A curve read from an
 * ease's name becomes sampled keys, so both kinds of curve are evaluated by the same
 * interpolation.
 */
#include "engine/tween/Ease.h"

#include "engine/scene/DataReader.h"

#include <array>

namespace {

float Bounce(float t)
{
    // Four parabolas, each half as wide as the one before and so a quarter as high.
    constexpr float span = 2.75f;
    const float x = (1 - t) * span;
    const auto arc = [x](float middle, float halfWidth) {
        return halfWidth * halfWidth - (x - middle) * (x - middle);
    };
    // Each arc is above zero only within its own span, so the largest is the one that x lies
    // under. At t = 1, x is 0 and the first arc gives 1; at t = 0, x is 2.75 and the last gives 0.
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

/// A family's "in" ease; its "out" and "in-out" eases are reflections of that.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// The "in" ease dips below zero until t passes about 0.63, so results may leave the range 0 to 1.
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

/// In the order of `Ease`.
constexpr std::array<Family, 10> families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic",
        [](float t) {
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / elasticPeriod);
        }},
    {"Back", [](float t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); }},
    {"Bounce", Bounce},
}};
// Also in the order of `Ease`, within each family.
constexpr std::array<std::string_view, 3> directions{"In", "Out", "InOut"};

/// The slope at a key: level at a peak or a trough, and never steep enough to overshoot.
float Tangent(const std::vector<Curve::Key>& keys, std::size_t index)
{
    // Two keys at the same time count as level, which avoids a division by zero.
    const auto slope = [&keys](std::size_t from) {
        const float width = keys[from + 1].time - keys[from].time;
        return width > 0 ? (keys[from + 1].value - keys[from].value) / width : 0;
    };
    if (index == 0)
        return slope(0);
    if (index + 1 == keys.size())
        return slope(index - 1);
    const float before = slope(index - 1);
    const float after = slope(index);
    // The harmonic mean leans toward the gentler slope: 1 and 3 give 1.5. Slopes of opposite sign,
    // or a level one, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are returned exactly, since a formula may miss them: Expo gives about 0.001 at t =
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutQuad is number 5, so its index is 4: family 4 / 3 = 1 is Quad, and direction 4 % 3 = 1 is
    // Out.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = families.at(index / directions.size()).in;
    switch (index % directions.size()) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name)
{
    if (name == "Linear")
        return Ease::Linear;
    int number = 0;
    for (const Family& family : families) {
        for (const std::string_view direction : directions) {
            ++number;
            // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the
            // search goes on to "InOut".
            if (name.starts_with(direction) && name.substr(direction.size()) == family.name)
                return static_cast<Ease>(number);
        }
    }
    return std::nullopt;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return time;
    // Finds the first key later than `time`. Where two keys share a time the later one in the list
    // wins, which makes a step, and the width below is always above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& last = keys[index - 1];
    const float width = next->time - last.time;
    const float t = (time - last.time) / width;
    // Together with the smoothstep below this is a cubic Hermite curve: it meets both keys with
    // the slopes that `Tangent` gives.
    const float bend = (1 - t) * Tangent(keys, index - 1) - t * Tangent(keys, index);
    return Lerp(last.value, next->value, t * t * (3 - 2 * t)) + width * t * (1 - t) * bend;
}

Curve Curve::Read(const DataReader& data)
{
    Curve curve;
    if (data.IsString()) {
        const std::optional<Ease> ease = ParseEase(data.String());
        if (!ease)
            data.Fail("names no ease");
        constexpr int samples = 32;
        for (int i = 0; i <= samples; ++i) {
            const float t = static_cast<float>(i) / samples;
            // The qualifier is needed: without it the name would find the member function.
            curve.keys.push_back({t, ::Evaluate(*ease, t)});
        }
        return curve;
    }
    for (const DataReader& item : data.Items()) {
        const Vec2 key = item.Vector();
        // Equal times pass, as a step needs them; `Evaluate` searches the keys by time and relies
        // on their order.
        if (!curve.keys.empty() && key.x < curve.keys.back().time)
            item.Fail("is earlier than the key before it");
        curve.keys.push_back({key.x, key.y});
    }
    return curve;
}
