#include "core/ui/KeepClear.h"

#include "engine/graphics/CanvasSize.h"

#include "engine/graphics/CanvasSize.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Landmarks.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPath.h"

namespace {

/// Where it stands at `offset` without its own movement, which may be halfway through an
/// opening, and the way it rises.
Rect AreaAt(const ui::Widget& notice, Vec2 offset, float rise)
{
    const Affine toCanvas = notice.Parent()->ToCanvas();
    const Rect frame = notice.Frame().Moved(offset);
    const Rect area = Rect::FromCorners(toCanvas.Apply(frame.Min()), toCanvas.Apply(frame.Max()));
    return {area.x, area.y - rise, area.w, area.h + rise};
}

} // namespace

Vec2 ClearOffset(ui::Widget& notice, Vec2 offset, float rise)
{
    if (!notice.Parent())
        return offset;
    ui::Canvas::Current().UpdateLayout();
    const Rect area = AreaAt(notice, offset, rise);
    // It only moves up or down.
    const Rect column{area.x, -CanvasSize::Height, area.w, 3 * CanvasSize::Height};
    return offset + Vec2{0, ui::ClearShift(area, ui::Obstacles(notice, nullptr, &column))};
}

void KeepClear(
    ui::Widget& notice, float rise, std::function<Vec2()> place, std::function<void(Vec2)> moveTo)
{
    ui::Canvas::Current().onArrival.SubscribeOnce(&notice,
        [&notice, rise, place = std::move(place), moveTo = std::move(moveTo)](ui::Widget* arrived) {
            if (!notice.Parent() || !ui::IsVisible(notice))
                return;
            const Vec2 offset = place();
            const Rect area = AreaAt(notice, offset, rise);
            // What came lies elsewhere, or is nothing to keep clear of: the usual case, and cheap.
            if (!ui::Obstacles(notice, arrived, &area).Meet(area))
                return;
            const Vec2 clear = ClearOffset(notice, offset, rise);
            if (clear != offset)
                moveTo(clear);
        });
}

void KeepClear(ui::Widget& notice)
{
    KeepClear(
        notice, 0, [&notice] { return notice.GetObject().LocalPosition(); },
        [&notice](Vec2 offset) { notice.SetOffset(offset); });
}
