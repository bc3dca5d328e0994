/*
 * Measures and paints a sprite within its box's padding, keeping its proportions unless it is
 * stretched, sliced or tiled, and draws a partly filled box for Wipe.
 */
#include "engine/ui/Image.h"

namespace ui {

void Image::SetSprite(Sprite value)
{
    // Setting the same sprite again costs no new layout.
    if (std::exchange(sprite, value) != value)
        Invalidate();
}

void Image::FindFaults(std::vector<std::string>& faults) const
{
    if (!sprite.IsEmpty() && !sprite.Exists())
        faults.push_back("there is no sprite " + sprite.Id());
}

Vec2 Image::MeasureContent(float maxWidth)
{
    if (!sprite || sprite.Size().x <= 0 || sprite.Size().y <= 0)
        return {};
    const Vec2 natural = sprite.Size();
    const float widest = maxWidth / natural.x;
    // A fixed width is filled, and the height follows from the proportions.
    if (box.width > 0)
        return natural * widest;
    // A box height of 30 with 10 of padding scales a 100 by 50 sprite by 0.4, to 40 by 20, unless
    // the width allows less.
    const float wanted = box.height > 0 ? (box.height - box.Padding().Total().y) / natural.y : 1;
    return natural * std::min(wanted, widest);
}

void Image::Paint(Painter& painter) const
{
    Widget::Paint(painter);
    const Rect area = box.Padding().Shrink(LocalRect());
    if (!sprite || area.IsEmpty())
        return;
    if (fit == Fit::Tile)
        return painter.DrawTiled(sprite, area, look);

    const Vec2 natural = sprite.Size();
    const Vec2 ratio{area.w / natural.x, area.h / natural.y};
    // For a 50 by 100 sprite in a 100 by 100 area, Cover takes 2 and overflows, hence the clip;
    // otherwise 1 fits it inside.
    const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const bool stretches = fit == Fit::Stretch || sprite.Slice().IsSet();
    const Rect picture = stretches ? area : Rect::FromCenter(area.Center(), natural * scale);

    if (fit == Fit::Cover)
        painter.PushClip(area);
    painter.DrawSliced(sprite, picture, look);
    if (fit == Fit::Cover)
        painter.PopClip();
}

void Wipe::Paint(Painter& painter) const
{
    if (amount > 0)
        painter.DrawBoxFilled(LocalRect(), radius, color, mode, amount);
}

} // namespace ui
