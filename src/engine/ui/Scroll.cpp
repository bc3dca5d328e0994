/*
 * Shifts content by `position`, which dragging, the wheel, `ScrollTo` and the glide in `Update`
 * change through `Move`, so that subclasses and listeners hear of it. Layout sets `range`;
 * `ScrollTo` and the glide therefore update the layout before they clamp to it. While `held`, the
 * finger leads. After release, `Update` slows the fling and springs back from past the ends until
 * `resting`.
 */
#include "engine/ui/Scroll.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Canvas.h"

namespace ui {

namespace {

constexpr float Endless = 1e6f;
constexpr float WheelStep = 90;
constexpr float Friction = 3.2f;    ///< per second
constexpr float SpringRate = 14;    ///< per second
constexpr float RestingSpeed = 12;  ///< canvas units a second
constexpr float PullPastEnd = 0.4f; ///< of the finger's movement
/// Badges may stick out sideways by this much.
constexpr float SideRoom = 14;

} // namespace

Scroll::Scroll(Flow flow)
{
    box.flow = flow;
    clips = true;
}

void Scroll::ScrollTo(float to)
{
    Canvas::Current().UpdateLayout();
    // Starts from the place on show: if the content shrank at rest, a stored 500 with a range of
    // 300 counts as 300.
    const float before = Position();
    velocity = 0;
    resting = !held;
    position = before;
    Move(std::clamp(to, 0.f, range));
}

void Scroll::Move(float to)
{
    if (std::exchange(position, to) == to)
        return;
    // Comes before the signal, so that listeners find a list's rows already recycled.
    OnMoved();
    onScroll.Emit();
}

void Scroll::Update()
{
    if (resting)
        return;
    const float seconds = Clock::Current().UnscaledDeltaTime();
    // Averages the old speed with this frame's: 12 units in 0.02 s from rest give 300 a second. A
    // still finger halves it each frame, so a pause before letting go ends the fling.
    if (held) {
        if (seconds > 0)
            velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0.f) / seconds, 0.5f);
        return;
    }

    Canvas::Current().UpdateLayout();
    const float inside = std::clamp(position, 0.f, range);
    const float beyond = position - inside;
    velocity *= std::exp(-seconds * (beyond != 0 ? 2 * SpringRate : Friction));
    resting = std::abs(velocity) < RestingSpeed && std::abs(beyond) < 0.5f;
    Move(resting ? inside : inside + beyond * std::exp(-seconds * SpringRate) + velocity * seconds);
}

Vec2 Scroll::MeasureContent(float maxWidth)
{
    const Vec2 size = Widget::MeasureContent(box.flow == Flow::Row ? Endless : maxWidth);
    return {std::min(size.x, maxWidth), size.y};
}

void Scroll::ArrangeContent(const Rect& area)
{
    const bool sideways = box.flow == Flow::Row;
    // A row is measured at `Endless` width, because at `area.w` the result would be cut to the
    // view and `range` would be 0. Content of 900 in 600 gives 300.
    const float length = Along(MeasureContent(sideways ? Endless : area.w));
    range = std::max(0.f, length - Along(area.Size()));
    Widget::ArrangeContent(
        {area.x, area.y, area.w + (sideways ? range : 0), area.h + (sideways ? 0 : range)});
}

Vec2 Scroll::ContentShift() const
{
    return box.flow == Flow::Row ? Vec2{-Position(), 0} : Vec2{0, -Position()};
}

Rect Scroll::ClipArea() const
{
    if (box.style.HasFill())
        return LocalRect().Expanded(-box.style.outline);
    // Negative insets widen: a column is cut at top and bottom but has room at the sides, and a
    // row the other way round.
    return (box.flow == Flow::Row ? Insets(0, -SideRoom) : Insets(-SideRoom, 0))
        .Shrink(LocalRect());
}

void Scroll::ScrollIntoView(const Rect& localArea)
{
    const Rect view = box.Padding().Shrink(LocalRect());
    const float before = Along(localArea.Min() - view.Min());
    const float after = Along(localArea.Max() - view.Max());
    // With a view from 0 to 400, an area from 350 to 450 scrolls by 50. One from 100 to 700
    // scrolls by 100, not 300, to keep its start in view.
    ScrollTo(Position() + (before < 0 ? before : std::clamp(after, 0.f, before)));
}

void Scroll::PaintOver(Painter& painter) const
{
    if (range < 1 || box.flow == Flow::Row)
        return;
    const float track = Frame().h - 16;
    const float length = std::max(36.f, track * Frame().h / (Frame().h + range));
    const float left = Frame().w + (box.style.HasFill() ? -10 : 5);
    painter.DrawBox({left, 8 + (track - length) * Clamp01(Position() / range), 5, length},
        {.color = Color::White.WithAlpha(resting ? 0.2f : 0.45f), .radius = 3});
}

void Scroll::OnPointerDown(Vec2 point)
{
    // Stored before `resting` ends, since `Position` then stops clamping and the content could
    // jump.
    position = Position();
    lastPointer = Along(point);
    velocity = draggedThisFrame = 0;
    held = true;
    resting = false;
}

void Scroll::OnPointerMove(Vec2 point)
{
    const float moved = std::exchange(lastPointer, Along(point)) - Along(point);
    if (range < 1)
        return;
    const float to = position + moved;
    // The bounds reach out to the current position, so that only pulling further is damped. At 320
    // with a range of 300, 10 more lead to 324, but 10 back to 310.
    const float inside = std::clamp(to, std::min(position, 0.f), std::max(position, range));
    draggedThisFrame += moved;
    Move(inside + (to - inside) * PullPastEnd);
}

void Scroll::OnPointerUp(bool /*clicked*/)
{
    held = false;
}

bool Scroll::ClaimsDrag(Vec2 moved) const
{
    // Accepts movement within 60 degrees of its own axis.
    return range >= 1 && std::abs(Along(moved)) * 2 >= moved.Length();
}

bool Scroll::OnWheel(float notches)
{
    if (range < 1)
        return false;
    ScrollTo(Position() - notches * WheelStep);
    return true;
}

} // namespace ui
