#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Adds to a 32-bit count, stopping at the type's limits instead of wrapping round.
inline void AddToCount(int& count, std::int64_t amount)
{
    count = static_cast<int>(std::clamp<std::int64_t>(
        count + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
