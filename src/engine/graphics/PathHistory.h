#pragma once

#include "engine/base/Vec2.h"

#include <vector>

/// Where something has been lately, for what it leaves behind.
class PathHistory {
public:
    struct Sample {
        float time = 0;
        Vec2 position;
    };

    void Clear() { samples.clear(); }

    /// Forgets what is more than `memory` seconds old.
    void Record(float time, Vec2 position, float memory)
    {
        if (!samples.empty() && samples.back().time >= time)
            samples.pop_back();
        samples.push_back({time, position});
        // Forgetting half at a time keeps the cost of a frame constant.
        const std::size_t half = samples.size() / 2;
        if (samples[half].time < time - memory)
            samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(half));
    }

    /// `fallback` when nothing was recorded.
    Vec2 At(float time, Vec2 fallback) const
    {
        if (samples.empty())
            return fallback;
        const auto after = std::ranges::lower_bound(samples, time, {}, &Sample::time);
        if (after == samples.begin())
            return after->position;
        const Sample& before = after[-1];
        if (after == samples.end())
            return before.position;
        return Lerp(
            before.position, after->position, (time - before.time) / (after->time - before.time));
    }

private:
    std::vector<Sample> samples;
};
