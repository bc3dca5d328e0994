/*
 * Draws a ribbon through the places an object passed lately. LateUpdate records positions against
 * the component's age, and Draw samples them back from now for LineRenderer's ribbon.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/graphics/WorldView.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/Object.h"

#include <array>

TrailRenderer::TrailRenderer()
{
    endWidth = 0;
    endColor = Color::White.WithAlpha(0);
}

void TrailRenderer::Read(const DataReader& data)
{
    LineRenderer::Read(data);
    // Read again after the base class, so that data without an end width tapers to nothing.
    endWidth = data["endWidth"].Float(0);
    seconds = data["seconds"].Float(seconds);
}

void TrailRenderer::OnEnable()
{
    LineRenderer::OnEnable();
    // Positions from before it was disabled would otherwise join the new path.
    Clear();
}

void TrailRenderer::LateUpdate()
{
    // Unseen, its path is not followed: the trail runs straight across that stretch.
    if (WorldView::Current().IsSeen())
        history.Record(Age(), GetObject().DrawPosition(), seconds);
}

void TrailRenderer::Draw(Painter& painter, const Placement& placement) const
{
    constexpr std::size_t Segments = 12;
    const float now = Age();
    // A young trail reaches back no further than its own age, so no time before 0 is asked for.
    const float reach = std::min(seconds, now);
    std::array<Vec2, Segments + 1> path;
    for (std::size_t i = 0; i < path.size(); ++i)
        path[i] =
            history.At(now - reach * static_cast<float>(i) / Segments, placement.toWorld.origin);
    DrawRibbon(painter, path, placement.tint);
}
