#pragma once

#include "engine/graphics/Bitmap.h"

#include <cstddef>
#include <cstdint>

/// Rasters that a worker thread has made, kept for the jobs after it that want the same ones, such
/// as the letters of many damage numbers or the parts of a figure at each step of its clips. `Map`
/// is a map from a key to a `Bitmap`.
template <class Map, std::size_t MostPixels>
class KeptRasters {
public:
    /// Forgets them all when they take too much room. Called between jobs, when none is in use.
    void Trim()
    {
        if (pixels > MostPixels) {
            rasters.clear();
            pixels = 0;
        }
    }

    /// The one kept for `key`, or the one `make()` gives, kept from now on.
    template <class Make>
    const Bitmap& Of(const typename Map::key_type& key, Make&& make)
    {
        if (const auto found = rasters.find(key); found != rasters.end())
            return found->second;
        const Bitmap& made = rasters.emplace(key, make()).first->second;
        pixels += made.pixels.size();
        return made;
    }

private:
    Map rasters;
    std::size_t pixels = 0;
};

/// One of a pixel's four channels, by the shift of its lowest bit.
inline std::uint32_t Channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}
