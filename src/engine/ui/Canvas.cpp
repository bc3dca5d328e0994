#include "engine/ui/Canvas.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/World.h"
#include "engine/ui/TextInput.h"

#include <functional>
#include <typeinfo>

namespace ui {

namespace {

/// A press that moves further than this, in the window's pixels, may become a drag. A mouse
/// often slips by several pixels in a click, more so in a small window or on a touchpad.
constexpr float DragThresholdPixels = 16;

bool AllOutward(const Widget* widget, bool Widget::* flag)
{
    for (; widget; widget = widget->Parent())
        if (!(widget->*flag))
            return false;
    return true;
}

/// Adds the parts of a plain panel's `area`, upright on the canvas, that its fill covers wholly:
/// the cross inside its rounded corners, a unit in from its soft edges.
void AddSolidInside(const Style& style, const Rect& area, std::vector<Rect>& areas)
{
    const bool faceSolid = style.top.a >= 1 && style.bottom.a >= 1;
    const bool lipSolid = style.lipHeight <= 0 || style.lip.a >= 1;
    if (!faceSolid || !lipSolid)
        return;
    // The fill starts inside the outline, and where the two meet their soft edges can let a little
    // of what lies under them through, even with opaque ink.
    const float rim = std::max(style.outline, 0.f) + 1;
    const Rect inside = area.Expanded(-rim);
    const float corner = std::clamp(style.radius - rim, 0.f, std::min(inside.w, inside.h) / 2) + 1;
    if (inside.w <= 2 * corner || inside.h <= 2 * corner)
        return;
    areas.push_back({inside.x + corner, inside.y, inside.w - 2 * corner, inside.h});
    areas.push_back({inside.x, inside.y + corner, corner, inside.h - 2 * corner});
    areas.push_back({inside.Right() - corner, inside.y + corner, corner, inside.h - 2 * corner});
}

} // namespace

Canvas& Canvas::Current()
{
    return World::Shared<Canvas>();
}

Widget& Canvas::GetLayer(Layer layer)
{
    if (!root) {
        root = World::SceneRoot().CreateChild("Canvas").AddComponent<Widget>();
        for (std::size_t i = 0; i < LayerCount; ++i) {
            layers[i] = root->Add<Widget>();
            if (static_cast<Layer>(i) <= Layer::Talk) {
                layers[i]->box.flow = Flow::World;
                layers[i]->touchable = false;
            }
        }
    }
    return *layers[static_cast<std::size_t>(layer)];
}

void Canvas::UpdateLayout()
{
    if (!root || isTellingArrivals)
        return;
    const bool listening = onArrival.HasHandlers();
    std::vector<Widget*> shownAnew;
    if (root->Sync(++layoutPass, listening ? &shownAnew : nullptr))
        root->Place({0, 0, CanvasSize::Width, CanvasSize::Height});
    if (!listening)
        return;
    isTellingArrivals = true;
    const struct Told {
        bool& telling;
        ~Told() { telling = false; }
    } told{isTellingArrivals};
    for (const Ref<Widget>& widget : std::exchange(arrivals, {}))
        if (widget)
            shownAnew.push_back(widget.Get());
    // What came into sight is looked at one by one, unless anything may have.
    if (std::exchange(hasUncovered, false))
        return onArrival.Emit(nullptr);
    for (Widget* widget : shownAnew)
        if (!FollowsWorld(*widget))
            onArrival.Emit(widget);
}

void Canvas::Arrive(Widget* widget)
{
    if (!onArrival.HasHandlers())
        return;
    if (widget)
        arrivals.emplace_back(widget);
    else
        hasUncovered = true;
}

void Canvas::Draw(Painter& painter)
{
    if (!root)
        return;
    UpdateLayout();
    std::vector<Widget*> raised;
    // The layers behind the fixed screens stand in the world, and are hidden with it.
    bool isCovered = WorldView::Current().IsCovered();
    bool isKeeping = false;
    for (const Widget* layer : root->shown) {
        isCovered = isCovered && layer != &GetLayer(Layer::Hud);
        if (isCovered)
            continue;
        // The layers that follow the world move with it: only those over them are kept.
        if (!isKeeping && !FollowsWorld(*layer)) {
            painter.BeginKeeping();
            isKeeping = true;
        }
        for (const Widget* screen : layer->shown) {
            screen->Draw(painter);
            raised.clear();
            screen->CollectRaised(raised);
            for (const Widget* widget : raised) {
                painter.PushTransform(widget->Parent()->ToCanvas());
                painter.PushAlpha(widget->Parent()->CanvasAlpha());
                widget->Draw(painter);
                painter.PopAlpha();
                painter.PopTransform();
            }
        }
    }
    if (isKeeping)
        painter.EndKeeping();
}

std::vector<Rect> Canvas::OpaqueAreas()
{
    std::vector<Rect> areas;
    if (!root)
        return areas;
    UpdateLayout();
    // Each widget's place as it is drawn. A moving, pressed, turned or faded one is left out with
    // all that it holds, and so are raised ones, drawn apart from their parents, and whatever a
    // widget clips.
    std::function<void(const Widget&, const Affine&)> visit = [&](const Widget& widget,
                                                                  const Affine& outer) {
        if (widget.alpha < 1 || widget.motion != Motion::None || widget.PressScale() != 1 ||
            widget.GetObject().LocalRotation() != 0)
            return;
        const Affine toCanvas = outer * widget.ToParent();
        if (typeid(widget) == typeid(Widget) && widget.box.style.HasFill()) {
            const std::size_t first = areas.size();
            AddSolidInside(widget.box.style, widget.LocalRect(), areas);
            for (std::size_t i = first; i < areas.size(); ++i)
                areas[i] = toCanvas.BoundsOf(areas[i]);
        }
        if (widget.clips)
            return;
        for (const Widget* child : widget.shown)
            if (!child->raised)
                visit(*child, toCanvas);
    };
    for (const Widget* layer : root->shown)
        if (layer->box.flow != Flow::World)
            visit(*layer, root->ToCanvas());
    return areas;
}

Widget* Canvas::HitTest(Vec2 point)
{
    if (!root)
        return nullptr;
    UpdateLayout();
    std::vector<Widget*> backToFront;
    for (const Widget* layer : root->shown) {
        for (Widget* screen : layer->shown) {
            backToFront.push_back(screen);
            screen->CollectRaised(backToFront);
        }
    }
    for (auto widget = backToFront.rbegin(); widget != backToFront.rend(); ++widget) {
        const Widget* parent = (*widget)->Parent();
        if (AllOutward(parent, &Widget::touchable))
            if (Widget* hit = (*widget)->HitTest(parent->ToLocal(point)))
                return hit;
    }
    return nullptr;
}

Widget* Canvas::TouchTarget(Vec2 point)
{
    Widget* widget = HitTest(point);
    while (widget && !widget->TakesTouch())
        widget = widget->Parent();
    return AllOutward(widget, &Widget::interactable) ? widget : nullptr;
}

void Canvas::HandleInput(const InputEvent& event)
{
    using Type = InputEvent::Type;
    const bool isKeyboard =
        event.type == Type::KeyDown || event.type == Type::Text || event.type == Type::Composition;
    if (!isKeyboard && event.type != Type::PointerCancel)
        pointer = event.position;
    if (event.type == Type::PointerDown)
        unitsPerPixel = event.unitsPerPixel;
    ++handlingInput;
    const struct Handled {
        int& depth;
        ~Handled() { --depth; }
    } handled{handlingInput};
    onInput.Emit(event);

    if (isKeyboard)
        Keyboard(event);
    else if (event.type == Type::PointerDown)
        Press();
    else if (event.type == Type::PointerMove)
        Drag();
    else if (event.type == Type::Wheel)
        Wheel(event.wheel);
    else
        Release(event.type == Type::PointerUp);
}

void Canvas::Press()
{
    Release(false);
    // Ending the editing may move things, so the press goes to what the player saw.
    const Ref<Widget> target = TouchTarget(pointer);
    if (focus && !(focus == target))
        SetFocus(nullptr);
    pressed = target;
    pressPoint = pointer;
    dragging = false;
    if (pressed && pressed->IsActive())
        pressed->OnPointerDown(pointer);
}

void Canvas::Drag()
{
    if (!pressed || !pressed->IsActive())
        return;
    const Vec2 moved = pointer - pressPoint;
    if (!dragging && moved.Length() > DragThreshold()) {
        Widget* claimant = pressed.Get();
        while (claimant && !claimant->ClaimsDrag(moved))
            claimant = claimant->Parent();
        dragging = claimant != nullptr;
        if (claimant && claimant != pressed.Get()) {
            Release(false);
            pressed = claimant;
            claimant->OnPointerDown(pressPoint);
        }
    }
    if (pressed)
        pressed->OnPointerMove(pointer);
}

void Canvas::Release(bool mayClick)
{
    Widget* widget = std::exchange(pressed, {}).Get();
    if (!widget)
        return;
    // A finger that has stayed put still means what it pressed, though a screen that is opening
    // has grown or moved it away meanwhile; not so when another screen has come over it.
    const auto stillMeant = [&] {
        const Widget* hit = HitTest(pointer);
        return !dragging && (pointer - pressPoint).Length() <= DragThreshold() && hit &&
            ScreenOf(*hit) == ScreenOf(*widget) && AllOutward(widget, &Widget::interactable);
    };
    widget->OnPointerUp(mayClick && (TouchTarget(pointer) == widget || stillMeant()));
}

float Canvas::DragThreshold() const
{
    return DragThresholdPixels * unitsPerPixel;
}

bool Canvas::FollowsWorld(const Widget& widget) const
{
    const Widget* layer = &widget;
    while (layer->Parent() && layer->Parent() != root.Get())
        layer = layer->Parent();
    return layer->GetBox().flow == Flow::World;
}

const Widget* Canvas::ScreenOf(const Widget& widget) const
{
    const Widget* screen = &widget;
    while (screen->Parent() && screen->Parent()->Parent() != root.Get())
        screen = screen->Parent();
    return screen;
}

void Canvas::Wheel(float notches)
{
    Widget* widget = TouchTarget(pointer);
    while (widget && !widget->OnWheel(notches))
        widget = widget->Parent();
}

void Canvas::Keyboard(const InputEvent& event)
{
    if (TextInput* input = Focused())
        input->HandleKeyboard(event);
    else if (event.type == InputEvent::Type::KeyDown && event.key == Key::Escape)
        onEscape.Emit();
}

TextInput* Canvas::Focused() const
{
    return static_cast<TextInput*>(focus.Get());
}

void Canvas::SetFocus(TextInput* input)
{
    TextInput* before = Focused();
    focus = input;
    if (before && before != input)
        before->EndEditing();
}

} // namespace ui
