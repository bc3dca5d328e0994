#pragma once

#include <optional>
#include <string_view>
#include <vector>

class DataReader;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress for `t` from 0 to 1.
float Evaluate(Ease ease, float t);
/// The ease with that enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

/// An authored curve: smooth through its keys, never overshooting them, and level beyond its ends.
/// Without keys it is the identity.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// From `[[time, value], …]` or the name of an ease; absent gives the identity.
    static Curve Read(const DataReader& data);

    float Evaluate(float time) const;
};
