#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class DataReader;
class Painter;
class Sprite;
struct SpriteStyle;

/// The world is drawn in this order. Among `Actors`, what stands lower is drawn in front.
enum class SortingLayer { Background, Ground, Actors, Effects, Overlay };

/// Base of every component that is seen in the world. A subclass that overrides `OnEnable` or
/// `OnDisable` calls these too.
class Drawable : public Component {
public:
    /// Where and how a drawable appears this frame, with all keyframes above it applied.
    struct Placement {
        /// To the world, from the object's own space in canvas units with +y down.
        Affine toWorld;
        Color tint;
    };

    SortingLayer layer = SortingLayer::Effects;
    /// Within a layer, the higher is in front; among equals, what was enabled later.
    int order = 0;
    /// Among `Actors`, it sorts as if it stood this much higher.
    float sortY = 0;
    Color color;
    /// Lifts the dark tones toward this colour: white for a hit, black for none.
    Color flash = Color::Black;
    bool additive = false;
    /// Keyframes fade it but do not tint it: the white core of a coloured effect.
    bool keepColor = false;

    /// The upright box round it in world units, whatever keyframes or clips are doing to it.
    Rect Bounds() const;
    /// The upright box round it on the canvas as it is drawn this frame: its keyframes and the
    /// camera's view applied, its clips' movement not.
    Rect CanvasBounds() const;
    /// Scaled seconds since it was last enabled.
    float Age() const;

    void Read(const DataReader& data);
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The painter is set to the world seen in canvas units: see `ToPainter`.
    virtual void Draw(Painter& painter, const Placement& placement) const = 0;
    /// In the object's own space, in canvas units with +y down.
    virtual Rect LocalBounds() const { return {}; }

    /// Takes world units to the units that the painter is handed in.
    static Affine ToPainter();
    SpriteStyle StyleAt(const Placement& placement) const;
    /// Empty when the key is absent. Throws `AssetError` for a sprite that does not exist.
    static Sprite ReadSprite(const DataReader& id);

private:
    friend class WorldView;

    Placement Place() const;

    double enabledAt = 0;
    std::size_t slot = 0;
    std::uint64_t serial = 0;
};
