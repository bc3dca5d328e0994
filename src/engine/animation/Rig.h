#pragma once

#include "engine/animation/Track.h"

#include <map>
#include <string>
#include <vector>

struct PartTracks {
    Track<float> x, y, rot, sx, sy, alpha;
};

struct RigClip {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Event> events; ///< in order of time
    std::map<std::string, PartTracks> tracks;
};

/// The clips that a family of figures shares, from `assets/Rigs/<name>.json`.
struct Rig {
    /// Throws `AssetError`. A rig is read once and never changes.
    static const Rig& Load(const std::string& name);

    std::vector<RigClip> clips;
};
