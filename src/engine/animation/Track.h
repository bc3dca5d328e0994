#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include <vector>

class DataReader;

/// A value that changes over time, eased smoothly from key to key and held beyond the ends.
template <class Value>
struct Track {
    struct Key {
        float time = 0;
        Value value{};
    };

    /// Reads `[[time, value], ...]` in order of time, or one value that never changes.
    static Track Read(const DataReader& data);

    explicit operator bool() const { return !keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    /// `fallback` for a track with no keys.
    Value At(float time, Value fallback) const
    {
        if (keys.empty())
            return fallback;
        if (time <= keys.front().time)
            return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].time) {
                const float t = (time - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
                return Lerp(keys[i - 1].value, keys[i].value, t * t * (3 - 2 * t));
            }
        }
        return keys.back().value;
    }

    std::vector<Key> keys;
};
