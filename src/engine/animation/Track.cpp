/*
 * Reads tracks of numbers, vectors and colours from scene data, as either a list of keys or one
 * constant value.
 */
#include "engine/animation/Track.h"

#include "engine/scene/DataReader.h"

namespace {

template <class Value>
Value ReadValue(const DataReader& data)
{
    if constexpr (std::is_same_v<Value, Color>)
        return data.Colour();
    else if constexpr (std::is_same_v<Value, Vec2>)
        return data.Vector();
    else
        return data.Float();
}

} // namespace

template <class Value>
Track<Value> Track<Value>::Read(const DataReader& data)
{
    if (!data.Exists())
        return {};
    const std::vector<DataReader> items = data.IsList() ? data.Items() : std::vector<DataReader>();
    // A list of lists holds keys; anything else is one value. So [1, 2] is a constant vector, kept
    // as a single key at time 0.
    if (items.empty() || !items.front().IsList())
        return {{{0, ReadValue<Value>(data)}}};

    Track track;
    for (const DataReader& item : items) {
        const std::vector<DataReader> pair = item.Items();
        if (pair.size() != 2)
            item.Fail("expected [time, value]");
        // Equal times are allowed and make the value jump.
        if (track && pair[0].Float() < track.Length())
            item.Fail("keys must be in order of time");
        track.keys.push_back({pair[0].Float(), ReadValue<Value>(pair[1])});
    }
    return track;
}

// Read is defined in this file, so each value type in use needs its instantiation here.
template struct Track<float>;
template struct Track<Vec2>;
template struct Track<Color>;
