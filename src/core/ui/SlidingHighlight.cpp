/*
 * Paints a surface under one child of a row and slides it when another is chosen. `MoveTo` tweens
 * a fractional child index, and `Paint` turns that index into a place.
 */
#include "core/ui/SlidingHighlight.h"

#include "core/ui/Theme.h"

SlidingHighlight::SlidingHighlight() : highlight(theme::Blue.face)
{
    box.flow = ui::Flow::Row;
    box.style = theme::Trough;
    box.pad = 0;
    box.align = ui::Align::Stretch;
}

void SlidingHighlight::MoveTo(int index, float seconds, Ease ease)
{
    const auto goal = static_cast<float>(index);
    // On the first call start and goal are equal, so nothing moves.
    position = position.value_or(goal);
    slide.Kill();
    slide = Tween::To(this, *position, goal, seconds, [this](float now) { position = now; });
    slide.SetEase(ease).SetUnscaled();
}

void SlidingHighlight::Paint(Painter& painter) const
{
    Widget::Paint(painter);
    const std::vector<Widget*> places = Children();
    if (!position || places.empty())
        return;
    const auto frameAt = [&](float index) {
        return places[std::min(static_cast<std::size_t>(index), places.size() - 1)]->Frame();
    };
    const float at = std::max(0.f, *position);
    Rect area = frameAt(at);
    // At 1.25 this lies a quarter of the way from child 1 to child 2.
    area.x = Lerp(area.x, frameAt(at + 1).x, at - std::floor(at));
    highlight.Paint(painter, area);
}
