/*
 * Reads the clips of a rig from JSON and keeps the result for the rest of the run. Checks made
 * here, such as a positive length and an existing next clip, are what FigurePlayer relies on while
 * it advances.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Assets.h"
#include "engine/scene/DataReader.h"

#include <algorithm>

namespace {

PartTracks ReadTracks(const DataReader& data)
{
    const auto read = [&](std::string_view key) { return Track<float>::Read(data[key]); };
    return {read("x"), read("y"), read("rot"), read("sx"), read("sy"), read("alpha")};
}

RigClip ReadClip(const std::string& name, const DataReader& data)
{
    RigClip clip{name, data["length"].Float(), data["loop"].Bool(false), data["next"].String("")};
    if (clip.length <= 0)
        data["length"].Fail("must be above zero");
    for (const DataReader& event : data["events"].Items()) {
        const std::vector<DataReader> pair = event.Items();
        if (pair.size() != 2)
            event.Fail("expected [time, name]");
        // Playback stops at the clip's length, so a later event would never be raised: in a clip
        // of length 1, one at 1.5 moves to 1.
        const float time = std::min(pair[0].Float(), clip.length);
        // Inserting behind equal times keeps simultaneous events in the order of the file.
        clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &RigClip::Event::time),
            {time, pair[1].String()});
    }
    for (const std::string& part : data["tracks"].Keys())
        clip.tracks[part] = ReadTracks(data["tracks"][part]);
    return clip;
}

} // namespace

const Rig& Rig::Load(const std::string& name)
{
    // A map's entries stay in place as it grows, so figures can keep pointers to rigs and their
    // clips.
    static std::map<std::filesystem::path, Rig> byPath;
    const std::string asset = "Rigs/" + name + ".json";
    if (const auto known = byPath.find(Assets::Path(asset)); known != byPath.end())
        return known->second;

    const DataReader clips = DataReader::Load(asset)["clips"];
    Rig rig;
    for (const std::string& clipName : clips.Keys()) {
        rig.clips.push_back(ReadClip(clipName, clips[clipName]));
        if (!rig.clips.back().next.empty() && !clips.Has(rig.clips.back().next))
            clips[clipName]["next"].Fail("names no clip");
    }
    // Stored once complete, so an exception on the way leaves no half-read rig behind.
    return byPath[Assets::Path(asset)] = std::move(rig);
}
