#include "core/ui/KeepClear.h"

#include "engine/graphics/CanvasSize.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Landmarks.h"
#include "engine/ui/Widget.h"

Vec2 ClearOffset(ui::Widget& notice, Vec2 offset, float rise)
{
    ui::Canvas::Current().UpdateLayout();
    const ui::Widget* parent = notice.Parent();
    if (!parent)
        return offset;
    // Where it stands without its own movement, which may be halfway through an opening.
    const Affine toCanvas = parent->ToCanvas();
    const Rect frame = notice.Frame().Moved(offset);
    Rect area = Rect::FromCorners(toCanvas.Apply(frame.Min()), toCanvas.Apply(frame.Max()));
    area = {area.x, area.y - rise, area.w, area.h + rise};
    // It only moves up or down.
    const Rect column{area.x, -CanvasSize::Height, area.w, 3 * CanvasSize::Height};
    return offset + Vec2{0, ui::ClearShift(area, ui::Obstacles(notice, column))};
}
