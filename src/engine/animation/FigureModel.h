#pragma once

#include "engine/base/Rect.h"
#include "engine/graphics/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Rig;
struct RigClip;
struct PartTracks;

/// A cut-out drawing, `assets/Art/Actors/<name>.svg`, joined to its rig. Figures are loaded once,
/// never change, and are shared by all who show them.
class FigureModel {
public:
    struct Part {
        std::string id;
        Vec2 pivot; ///< in the drawing's units
        int parent = -1;
        bool isMarker = false;
        bool isShadow = false;
    };

    /// Null when there is no such figure. `name` may also be a whole sprite id, "Folder/name".
    static const FigureModel* Find(std::string_view name);

    /// The drawing at rest, as one picture.
    Sprite Picture() const { return picture; }
    /// The box round the figure at rest without its shadow: canvas units from the feet, +y down.
    Rect Bounds() const;

    const std::vector<Part>& Parts() const { return parts; }
    /// -1 when there is none.
    int FindPart(std::string_view id) const;
    const RigClip* FindClip(std::string_view name) const;
    /// What moves each part in one of this figure's clips; null for a part that rests.
    const std::vector<const PartTracks*>& TracksOf(const RigClip& clip) const;

private:
    explicit FigureModel(Sprite picture);

    Sprite picture;
    const Rig* rig = nullptr;
    std::vector<Part> parts;
    std::vector<std::vector<const PartTracks*>> tracksByClip;
    mutable std::optional<Rect> bounds;
};
