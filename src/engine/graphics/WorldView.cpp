/*
 * Keeps the list of drawables and paints them back to front each frame. Draw takes each one's
 * placement once, sorts by layer, order, depth and age, then draws through the camera. Screens and
 * panels register as covers, which stop the drawing altogether or cut off its lower part while
 * they are active.
 */
#include "engine/graphics/WorldView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Keyframes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

#include <tuple>

WorldView& WorldView::Current()
{
    return World::Shared<WorldView>();
}

void WorldView::RegisterComponents()
{
    Templates& templates = Templates::Current();
    templates.RegisterComponent<Animator>("Animator");
    templates.RegisterComponent<Camera>("Camera");
    templates.RegisterComponent<Keyframes>("Keyframes");
    templates.RegisterComponent<LineRenderer>("LineRenderer");
    templates.RegisterComponent<ParticleEmitter>("ParticleEmitter");
    templates.RegisterComponent<SpriteRenderer>("SpriteRenderer");
    templates.RegisterComponent<TrailRenderer>("TrailRenderer");
}

void WorldView::CoverWith(Component& screen)
{
    // Entries whose component is gone are dropped here, and an earlier entry for the same screen
    // too, so repeated calls do not pile up.
    std::erase_if(covers, [&](const Ref<Component>& cover) { return !cover || cover == &screen; });
    covers.emplace_back(screen);
}

bool WorldView::IsCovered() const
{
    return std::ranges::any_of(
        covers, [](const Ref<Component>& cover) { return cover && cover->IsActiveAndEnabled(); });
}

void WorldView::CoverBelow(Component& panel, float top)
{
    // Removing the panel's old band first makes a second call replace its `top`.
    std::erase_if(bands, [&](const auto& band) { return !band.first || band.first == &panel; });
    bands.emplace_back(panel, top);
}

// The highest active panel decides: tops of 700 and 500 give 500, and with none active it is the
// canvas height.
float WorldView::ShownBottom() const
{
    float bottom = CanvasSize::Height;
    for (const auto& [panel, top] : bands) {
        if (panel && panel->IsActiveAndEnabled())
            bottom = std::min(bottom, top);
    }
    return bottom;
}

void WorldView::Add(Drawable& drawable)
{
    // The slot lets Remove find the drawable without a search, and the growing serial records the
    // order of arrival.
    drawable.slot = drawables.size();
    drawable.serial = ++lastSerial;
    drawables.push_back(&drawable);
}

void WorldView::Remove(Drawable& drawable)
{
    // The last drawable moves into the freed slot, so its own slot is updated before the list
    // shrinks. This shuffles the list, which is harmless because Draw sorts. The drawable must be
    // in the list.
    drawables.back()->slot = drawable.slot;
    drawables[drawable.slot] = drawables.back();
    drawables.pop_back();
}

void WorldView::Draw(Painter& painter, std::span<const Rect> hidden)
{
    if (IsCovered())
        return;
    // Cleared rather than rebuilt, so the storage is reused from frame to frame.
    items.clear();
    for (const Drawable* drawable : drawables) {
        const Drawable::Placement placement = drawable->Place();
        const float y = placement.toWorld.origin.y;
        // On these two layers a larger y is drawn earlier: y 3 gives depth -3, ahead of y 1 with
        // -1, so the lower one covers it. Elsewhere depth is 0 and does not count.
        const bool stands =
            drawable->layer == SortingLayer::Actors || drawable->layer == SortingLayer::Overlay;
        // Fully transparent drawables are left out, as are those without a finite y, since a NaN
        // depth would break the ordering that the sort relies on.
        if (placement.tint.a > 0 && std::isfinite(y))
            items.push_back({drawable, placement, stands ? -(y + drawable->sortY) : 0});
    }
    // The sort does not keep equal items in place; the unique serial settles ties, so overlapping
    // drawables do not swap between frames.
    std::ranges::sort(items, {}, [](const Item& item) {
        return std::tuple(
            item.drawable->layer, item.drawable->order, item.depth, item.drawable->serial);
    });

    painter.BeginField(LargestFieldScale, ShownBottom());
    // A shake or a slide would leave the whole field between pixels, read smoothly at a cost.
    painter.PushTransformOnPixels(Camera::View() * Drawable::ToPainter().Inverse());
    for (const Item& item : items)
        item.drawable->Draw(painter, item.placement);
    painter.PopTransform();
    painter.EndField(hidden);
}

// Covers are not asked about here, so the surround is painted even while a screen hides the world.
void WorldView::DrawSurround(Painter& painter) const
{
    // Dark enough that the canvas stands out as the place where the game is played.
    constexpr Color dimmed{0.34f, 0.34f, 0.4f, 1};
    painter.DrawSurround(backdrop, {.tint = dimmed});
}
