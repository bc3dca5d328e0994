/*
 * Sizes, plays and draws one animated figure: measuring and painting both start from the room that
 * the figure takes above its feet, and without a figure that room is zero, so nothing of it is
 * drawn.
 */
#include "engine/ui/FigureView.h"

#include "engine/scene/Clock.h"

namespace ui {

namespace {

/// The room that a figure needs with its feet in the middle of the bottom edge.
Vec2 StandingRoom(const FigurePlayer& player)
{
    if (!player.Exists())
        return {};
    const Rect bounds = player.Bounds();
    // Y runs downwards from the feet, so bounds from -90 to 5 give a height of 90; what hangs
    // below the feet is not counted.
    return {bounds.w, -bounds.y};
}

} // namespace

FigureView::FigureView(std::string_view figure, float scale) : scale(scale)
{
    if (!figure.empty())
        SetFigure(figure);
}

void FigureView::SetFigure(std::string_view name)
{
    // Kept even if no such figure exists, so that FindFaults can name it.
    wanted = name;
    if (name.empty())
        player = {};
    else
        player.SetFigure(name);
    Invalidate();
}

void FigureView::Update()
{
    player.Advance(Clock::Current().UnscaledDeltaTime(),
        [this](const std::string& event) { onEvent.Emit(event); });
}

void FigureView::FindFaults(std::vector<std::string>& faults) const
{
    if (!wanted.empty() && !player.Exists())
        faults.push_back("there is no figure " + wanted);
}

Vec2 FigureView::MeasureContent(float maxWidth)
{
    const Vec2 room = StandingRoom(player);
    // A box height of 180 over a room of 90 doubles the figure; without a fixed height it keeps
    // its own size.
    const float fitted = box.height > 0 && room.y > 0 ? box.height / room.y : 1;
    const Vec2 size = room * (scale > 0 ? scale : fitted);
    return {std::min(size.x, maxWidth), size.y};
}

void FigureView::Paint(Painter& painter) const
{
    Widget::Paint(painter);
    const Vec2 room = StandingRoom(player);
    const Rect area = box.Padding().Shrink(LocalRect());
    if (room.x <= 0 || room.y <= 0)
        return;
    painter.DrawFigure(player, {area.Center().x, area.Bottom()},
        scale > 0 ? scale : std::min(area.w / room.x, area.h / room.y), look);
}

} // namespace ui
