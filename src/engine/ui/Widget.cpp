/*
 * Lays out, draws and hit-tests a tree of rectangles. Sync has to come first in a layout pass: it
 * refreshes the shown children and clears outdated caches, and Measure and Place rely on both.
 * Frames are relative to the parent, and ToParent turns them into the transforms that drawing, hit
 * testing and canvas rectangles share. Idle motions and press scaling are added in Draw alone, so
 * they alter the picture but neither the layout nor the touch area.
 */
#include "engine/ui/Widget.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Flow.h"
#include "engine/ui/View.h"

namespace ui {

namespace {

/// How far a child's badges and glows may reach beyond its frame.
constexpr float Overhang = 40;

Rect Bounds(const Affine& transform, const Rect& area)
{
    Rect bounds = Rect::FromCenter(transform.Apply(area.Min()), {});
    for (const Vec2 corner : {Vec2{area.Right(), area.y}, area.Max(), Vec2{area.x, area.Bottom()}})
        bounds = bounds.Union(Rect::FromCenter(transform.Apply(corner), {}));
    return bounds;
}

Affine About(Vec2 point, Vec2 move, float degrees, Vec2 scale)
{
    // Brings the point to the origin, turns and scales there, then sets it down at point + move,
    // so with no move the point itself stays fixed.
    return Affine::From(point + move, degrees, scale) * Affine::From(-point);
}

struct Pose {
    Vec2 move;
    float degrees = 0;
    float scale = 1;
    float alpha = 1;
};

Pose PoseOf(Motion motion)
{
    if (motion == Motion::None)
        return {};
    const auto cycle = [now = Clock::Current().RealTime()](double seconds) {
        return static_cast<float>(std::fmod(now, seconds) / seconds);
    };
    const auto wave = [&](double seconds) { return std::sin(2 * Pi * cycle(seconds)); };
    switch (motion) {
    case Motion::Spin:
        return {.degrees = 360 * cycle(1)};
    case Motion::Turn:
        return {.degrees = 360 * cycle(16)};
    case Motion::Bob:
        return {.move = {0, 6 * wave(1)}};
    case Motion::Pulse:
        return {.scale = 1 + 0.05f * wave(1.1)};
    case Motion::Blink:
        return {.alpha = 0.7f + 0.3f * wave(1.4)};
    default:
        // Wiggle swings by up to 9 degrees, fades out over the first third of each 2 seconds, then
        // rests. Half a second in, cycle(2) is 0.25 and the limit is 9 * 0.25 = 2.25 degrees.
        return {.degrees = 9 * wave(0.25) * std::max(0.f, 1 - 3 * cycle(2))};
    }
}

} // namespace

Box& Widget::EditBox()
{
    Invalidate();
    return box;
}

Widget& Widget::Add(const Node& node)
{
    Widget* built = node.Build(GetObject());
    if (!built)
        throw std::logic_error("an empty node cannot be added");
    return *built;
}

Widget* Widget::Parent() const
{
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<Widget>() : nullptr;
}

std::vector<Widget*> Widget::Children() const
{
    std::vector<Widget*> children;
    for (const auto& child : GetObject().Children())
        if (Widget* widget = child->GetComponent<Widget>(); widget && !child->IsDestroyed())
            children.push_back(widget);
    return children;
}

Widget* Widget::Item(int index)
{
    std::vector<Widget*> children = Children();
    // Pinned children are not counted: with A, pinned B and C, index 1 is C. ItemIndex in
    // WidgetPath.cpp counts the same way.
    std::erase_if(children, [](const Widget* child) { return child->box.pin.has_value(); });
    return index >= 0 && index < std::ssize(children) ? children[static_cast<std::size_t>(index)]
                                                      : nullptr;
}

// Layout.

bool Widget::Sync(std::uint32_t pass, std::vector<Widget*>* arrived)
{
    // Poll comes first so that what it invalidates is handled in this very pass.
    Poll();
    // A gap in the pass numbers means it was not shown: last synced in 7 and now in 9, it has
    // newly arrived. The test stands before the children are synced, while dirty still speaks of
    // its own content only; clearing the pointer then keeps its descendants off the list.
    if (arrived && (dirty || syncedAt + 1 != pass)) {
        arrived->push_back(this);
        arrived = nullptr;
    }
    syncedAt = pass;
    std::size_t count = 0;
    bool holdsScroll = Scrolls();
    for (const auto& object : GetObject().Children()) {
        Widget* child = object->IsActive() ? object->GetComponent<Widget>() : nullptr;
        if (!child)
            continue;
        if (count == shown.size())
            shown.push_back(nullptr);
        dirty |= std::exchange(shown[count++], child) != child;
        // The right side of |= is evaluated even when dirty is already true, so no shown child
        // misses its Sync.
        dirty |= child->Sync(pass, arrived);
        holdsScroll |= child->givesWay && !child->box.pin;
    }
    dirty |= count != shown.size();
    shown.resize(count);
    givesWay = holdsScroll && box.height == 0;

    if (dirty) {
        measurements.clear();
        arranged = false;
    }
    // The flag is reset here and handed to the parent, so a change deep down also clears the
    // caches of the ancestors.
    return std::exchange(dirty, false);
}

Vec2 Widget::Measure(float maxWidth)
{
    for (const Measurement& known : measurements)
        if (known.maxWidth == maxWidth)
            return known.size;

    const Vec2 margin = box.margin.Total();
    const Vec2 pad = box.Padding().Total();
    Vec2 size{box.width, box.height};
    if (size.x == 0 || size.y == 0) {
        // A box size of 0 means that the content decides. Offered 300, with 20 of margins, 30 of
        // padding and no tighter maximum, the room is 280 and the content gets 250; the margins
        // are added back at the end.
        const float room = size.x > 0 ? size.x : std::min(maxWidth - margin.x, box.maxSize.x);
        const Vec2 content = MeasureContent(std::max(0.f, room - pad.x)) + pad;
        if (size.x == 0)
            size.x = std::max(content.x, std::min(box.minSize.x, room));
        if (size.y == 0)
            size.y = std::min(std::max(content.y, box.minSize.y), box.maxSize.y);
    }
    return measurements.emplace_back(maxWidth, size + margin).size;
}

void Widget::Place(const Rect& slot)
{
    const Rect room = box.margin.Shrink(slot);
    const Vec2 size{box.width > 0 ? box.width : std::min(room.w, box.maxSize.x),
        box.height > 0 ? box.height : std::min(room.h, box.maxSize.y)};
    // Children are placed relative to this widget, so a mere move keeps their frames valid. Sync
    // clears arranged when something inside has changed.
    const bool unchanged = arranged && size == frame.Size();
    frame = Rect::FromCenter(room.Center(), size);
    if (unchanged)
        return;

    arranged = true;
    ArrangeContent(box.Padding().Shrink(LocalRect()));
    for (Widget* child : shown)
        if (child->box.pin)
            PlacePinned(*child, size);
}

Vec2 Widget::MeasureContent(float maxWidth)
{
    return MeasureFlow(box, shown, maxWidth);
}

void Widget::ArrangeContent(const Rect& area)
{
    ArrangeFlow(box, shown, area);
}

// Places.

Affine Widget::ToParent() const
{
    const Object& object = GetObject();
    const Widget* parent = Parent();
    const Vec2 joint = frame.Size() * pivot;
    Vec2 move = frame.Min() + object.LocalPosition();
    // Subtracting the joint puts the pivot, not the corner, on the world position. In other
    // parents, pinned children skip the content shift, so they stay put while the rest scrolls.
    if (parent && parent->box.flow == Flow::World)
        move = Camera::WorldToCanvas(object.DrawPosition()) - joint;
    else if (parent && !box.pin)
        move += parent->ContentShift();
    return About(joint, move, object.LocalRotation(), object.LocalScale());
}

Affine Widget::ToCanvas() const
{
    const Widget* parent = Parent();
    return parent ? parent->ToCanvas() * ToParent() : ToParent();
}

Rect Widget::ClipRect() const
{
    const Widget* parent = Parent();
    if (!parent || raised)
        return {0, 0, CanvasSize::Width, CanvasSize::Height};
    const Rect outer = parent->ClipRect();
    return parent->clips ? outer.Intersection(Bounds(parent->ToCanvas(), parent->ClipArea()))
                         : outer;
}

float Widget::CanvasAlpha() const
{
    const Widget* parent = Parent();
    return parent ? alpha * parent->CanvasAlpha() : alpha;
}

Vec2 Widget::Size()
{
    Canvas::Current().UpdateLayout();
    return frame.Size();
}

Rect Widget::CanvasRect()
{
    Canvas::Current().UpdateLayout();
    return ShownRect();
}

Rect Widget::ShownRect() const
{
    return Bounds(ToCanvas(), LocalRect());
}

void Widget::Reveal()
{
    Canvas::Current().UpdateLayout();
    for (Widget* outer = Parent(); outer; outer = outer->Parent()) {
        // The transform is worked out afresh for each ancestor, because an inner one that has just
        // scrolled may have a new ContentShift.
        Affine toOuter;
        for (const Widget* inner = this; inner != outer; inner = inner->Parent())
            toOuter = inner->ToParent() * toOuter;
        outer->ScrollIntoView(Bounds(toOuter, LocalRect()));
    }
}

Widget* Widget::HitTest(Vec2 parentPoint)
{
    const Vec2 scale = GetObject().LocalScale();
    // A scale of 0 has no inverse. This also makes a widget untouchable while it waits in PopIn.
    if (!touchable || scale.x == 0 || scale.y == 0)
        return nullptr;
    const Vec2 point = ToParent().Inverse().Apply(parentPoint);
    if (clips && !ClipArea().Contains(point))
        return nullptr;
    // Last to first, because later children are drawn on top. Raised ones are left out as in Draw;
    // CollectRaised gathers them.
    for (auto child = shown.rbegin(); child != shown.rend(); ++child)
        if (Widget* hit = (*child)->raised ? nullptr : (*child)->HitTest(point))
            return hit;
    const bool solid = blocks || box.style.HasFill() || TakesTouch();
    return solid && TouchArea().Contains(point) ? this : nullptr;
}

void Widget::CollectRaised(std::vector<Widget*>& found) const
{
    for (Widget* child : shown) {
        if (clips && !child->frame.Moved(ContentShift()).Overlaps(LocalRect()))
            continue;
        if (child->raised)
            found.push_back(child);
        child->CollectRaised(found);
    }
}

// Drawing.

void Widget::Draw(Painter& painter) const
{
    if (alpha <= 0)
        return;
    // What holds other widgets is a panel that may be kept while it stays the same.
    const bool isPanel = !shown.empty();
    if (isPanel)
        painter.BeginPanel(this);
    const Pose pose = PoseOf(motion);
    const float scale = pose.scale * PressScale();
    painter.PushTransform(
        ToParent() * About(frame.Size() * pivot, pose.move, pose.degrees, {scale, scale}));
    painter.PushAlpha(std::min(alpha, 1.f) * pose.alpha);

    Paint(painter);
    if (clips)
        painter.PushClip(ClipArea());
    for (const Widget* child : shown) {
        // Pinned children do not scroll, so they are never culled. Others get a margin of 40: one
        // that ends 30 outside is still drawn, one that ends 50 outside is skipped.
        const bool culled = clips && !child->box.pin &&
            !child->frame.Moved(ContentShift()).Expanded(Overhang).Overlaps(LocalRect());
        if (!child->raised && !culled)
            child->Draw(painter);
    }
    if (clips)
        painter.PopClip();
    PaintOver(painter);

    painter.PopAlpha();
    painter.PopTransform();
    if (isPanel)
        painter.EndPanel();
}

void Widget::Paint(Painter& painter) const
{
    box.style.Paint(painter, LocalRect());
}

void Widget::PaintOver(Painter& painter) const
{
    // Runs after the children and outside their clip, so that scrolled content cannot cover the
    // frame.
    if (clips)
        box.style.PaintFrame(painter, LocalRect());
}

// Movement.

Tween Widget::Arriving(const Tween& movement)
{
    return movement.AlsoOnComplete([this] {
        if (!GetObject().IsDestroyed())
            Canvas::Current().Arrive(this);
    });
}

Tween Widget::FadeTo(float to, float seconds)
{
    return Arriving(
        Tween::To(this, alpha, to, seconds, [this](float now) { alpha = now; }).SetUnscaled());
}

Tween Widget::ScaleTo(float to, float seconds)
{
    return Arriving(Tween::Scale(this, GetObject(), to, seconds).SetUnscaled());
}

Tween Widget::OffsetTo(Vec2 to, float seconds)
{
    return Arriving(Tween::LocalMove(this, GetObject(), to, seconds).SetUnscaled());
}

Tween Widget::PopIn(float delay)
{
    // Two tweens on the scale would fight, so the earlier flourish is stopped. The scale drops to
    // 0 at once, which hides the widget during the delay as well.
    flourish.Kill();
    SetScale(0);
    return flourish = ScaleTo(1, 0.28f).SetEase(Ease::OutBack).SetDelay(delay);
}

Tween Widget::Punch(float strength)
{
    flourish.Kill();
    // With a strength of 0.25 it jumps to 1.25 and settles at 1, whatever its scale was before.
    SetScale(1 + strength);
    return flourish = ScaleTo(1, 0.22f);
}

void View::Build()
{
    // Both Add and Awake can call this. The flag is set before the layout is built, so a second
    // call returns at once and the parts are not made twice.
    if (std::exchange(built, true))
        return;
    Layout().Build(GetObject());
    OnBuilt();
}

} // namespace ui
