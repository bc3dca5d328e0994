#pragma once

#include "engine/scene/Component.h"

#include <string>

class SpriteRenderer;

/// Dresses the field for a background: the ground, the fortress and a scatter of obstacles. It sits
/// on the "Field" template, whose children it fills. The pictures are found by the background's
/// name: "BG/<name>", "World/fortress_<name>", "World/fortress_front_<name>" and the obstacles
/// "World/<name>_0" and up.
class MapGenerator final : public Component {
public:
    static constexpr int MinCount = 10;
    static constexpr int MaxCount = 18;

    /// An unknown name is logged, and leaves the map as it is.
    void GenerateMap(const std::string& bgName);

private:
    SpriteRenderer& Part(const char* name) const;
    void ScatterObstacles(const std::string& bgName);
};
