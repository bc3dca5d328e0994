/*
 * Gives what is seen in the world its place, tint and bounds. Enabling registers it with the world
 * view and restarts its age; disabling takes it out again. The placement for a frame starts from
 * the object's draw transform and gathers the active keyframes of the object and its ancestors,
 * and both drawing bounds and tint follow from it.
 */
#include "engine/graphics/Drawable.h"

#include "engine/animation/Keyframes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/World.h"

namespace {

constexpr float Unit = CanvasSize::UnitsPerWorldUnit;
constexpr Affine CanvasToWorldUnits{{1 / Unit, 0}, {0, -1 / Unit}, {}};

SortingLayer ReadLayer(const DataReader& data)
{
    constexpr std::array<std::string_view, 5> names = {
        "Background", "Ground", "Actors", "Effects", "Overlay"};
    const auto found = std::ranges::find(names, data.String());
    if (found == names.end())
        data.Fail("expected Background, Ground, Actors, Effects or Overlay");
    // The position in the list becomes the enum's value, so the names must stay in the order of
    // `SortingLayer`.
    return static_cast<SortingLayer>(found - names.begin());
}

} // namespace

Rect Drawable::Bounds() const
{
    return (GetObject().WorldTransform() * CanvasToWorldUnits).BoundsOf(LocalBounds());
}

Rect Drawable::CanvasBounds() const
{
    return (Camera::View() * Place().toWorld).BoundsOf(LocalBounds());
}

float Drawable::Age() const
{
    return static_cast<float>(Clock::Current().Time() - enabledAt);
}

void Drawable::Read(const DataReader& data)
{
    if (data.Has("layer"))
        layer = ReadLayer(data["layer"]);
    order = data["order"].Int(order);
    sortY = data["sortY"].Float(sortY);
    color = data["color"].Colour(color);
    additive = data["additive"].Bool(additive);
    keepColor = data["keepColor"].Bool(keepColor);
}

void Drawable::OnEnable()
{
    enabledAt = Clock::Current().Time();
    WorldView::Current().Add(*this);
}

void Drawable::OnDisable()
{
    WorldView::Current().Remove(*this);
}

Affine Drawable::ToPainter()
{
    // The inverse of `CanvasToWorldUnits`: with 1280 / 24, about 53.3 canvas units make one world
    // unit, and y is flipped.
    return {{Unit, 0}, {0, -Unit}, {}};
}

SpriteStyle Drawable::StyleAt(const Placement& placement) const
{
    return {.tint = placement.tint, .flash = flash, .additive = additive};
}

Sprite Drawable::ReadSprite(const DataReader& id)
{
    const Sprite sprite(id.String(""));
    // An absent key passes as an empty sprite; only an id that names nothing fails.
    if (!sprite.IsEmpty() && !sprite)
        id.Fail("there is no sprite " + sprite.Id());
    return sprite;
}

Drawable::Placement Drawable::Place() const
{
    Placement placement{GetObject().DrawTransform(), color};
    // Goes from the object up to the root, so that an ancestor's pose acts on the result of those
    // below it.
    for (const Object* node = &GetObject(); node; node = node->Parent()) {
        const Keyframes* keyframes = node->GetComponent<Keyframes>();
        if (!keyframes || !keyframes->IsActiveAndEnabled())
            continue;
        const Keyframes::Pose pose = keyframes->Now();
        const Affine space = node->DrawTransform();
        // The inverse brings the point into the node's own space, the pose moves it there, and
        // `space` takes it back to the world.
        placement.toWorld = space * pose.transform * space.Inverse() * placement.toWorld;
        placement.tint =
            placement.tint * (keepColor ? Color::White.WithAlpha(pose.tint.a) : pose.tint);
    }
    // On the right, so it acts on a point before the rest does.
    placement.toWorld = placement.toWorld * CanvasToWorldUnits;
    return placement;
}
