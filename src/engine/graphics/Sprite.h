#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

#include <string>
#include <string_view>

/// The borders of a nine-slice, in canvas units.
struct SpriteSlice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsSet() const { return left + top + right + bottom > 0; }
};

/// What the root element of an SVG file says about its picture.
struct SpriteInfo {
    std::string id;
    std::string file;
    bool exists = false;
    Rect viewBox;
    float scale = 1; ///< canvas units to a unit of the drawing
    Vec2 size;
    Vec2 pivot;
    SpriteSlice slice;
};

/// A handle, as cheap as a pointer, to the picture `assets/Art/<Folder>/<name>.svg`. Making one
/// rasterises nothing and needs no window. An empty or missing sprite draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// `id` is "Folder/name". A missing file is not logged here: ask `Exists`.
    explicit Sprite(std::string_view id);

    /// True when no picture was named.
    bool IsEmpty() const { return info == nullptr; }
    bool Exists() const { return info && info->exists; }
    explicit operator bool() const { return Exists(); }

    const std::string& Id() const { return Info().id; }
    /// The natural size, in canvas units.
    Vec2 Size() const { return Info().size; }
    /// The point that stands at an object's position, in canvas units from the top left.
    Vec2 Pivot() const { return Info().pivot; }
    const SpriteSlice& Slice() const { return Info().slice; }
    const SpriteInfo& Info() const;

    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info = nullptr;
};
