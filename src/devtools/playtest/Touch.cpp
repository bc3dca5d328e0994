/*
 * Turns widget paths into touches and plays them to the game as pointer events, with frames run in
 * between. `TryReach` waits for a widget and finds its point; `Press`, `PressUntil` and `Drag` put
 * the finger down, let time pass and end in `Release`, which gives the game time to respond.
 * `Session::tapsAtFirstFrame` changes both ends: how early a point is accepted, and how soon the
 * wait after a touch stops. `Dismiss` builds on these to clear the screen of popups.
 */
#include "devtools/playtest/Touch.h"

#include "core/ui/UIManager.h"
#include "devtools/playtest/Arguments.h"
#include "devtools/playtest/Session.h"
#include "engine/ui/WidgetPath.h"

namespace Touch {

namespace {

constexpr double SecondsAfterTouch = 0.5;

void Send(Session& session, InputEvent::Type type, Vec2 point)
{
    session.Game().HandleInput(
        {.type = type, .position = point, .unitsPerPixel = session.UnitsPerPixel()});
}

// A popup on its way out does not count, though it may be animating, and neither does one that
// cannot be seen. Before there is a UI manager the answer is false.
bool IsAnyPopupOpening()
{
    if (!UIManager::HasInstance())
        return false;
    for (const Ref<BasePopup>& popup : UIManager::Instance().GetPopupContainer().GetAllPopup())
        if (!popup->IsClosing() && (popup->IsAnimating() || popup->IsSettling()) &&
            ui::IsVisible(*popup))
            return true;
    return false;
}

void Release(Session& session, Vec2 point)
{
    Send(session, InputEvent::Type::PointerUp, point);
    // Running out of time is no failure here, since many touches open no popup.
    if (session.tapsAtFirstFrame)
        session.RunUntil(IsAnyPopupOpening, SecondsAfterTouch);
    else
        session.Run(SecondsAfterTouch);
}

/// Where it can first be seen in front of the rest, whether or not it takes touches yet. A popup
/// that opened by itself counts once it has settled, as it takes no touch before that by design.
std::optional<Vec2> FirstDrawnPoint(std::string_view path)
{
    ui::Widget* widget = Visible(path);
    const auto* popup = widget ? widget->GetObject().GetComponentInParent<BasePopup>() : nullptr;
    if (!widget || (popup && popup->IsSettling()))
        return {};
    // Scrolling may move the widget, so this comes before its rectangle is measured.
    widget->Reveal();
    const Rect area = widget->CanvasRect().Intersection(widget->ClipRect());
    // Less than one unit left inside the clip, either way, counts as not drawn.
    if (area.w < 1 || area.h < 1)
        return {};
    const Vec2 middle = area.Center();
    const ui::Widget* hit = ui::Canvas::Current().HitTest(middle);
    // The hit may be a part of the widget, such as a label on a button, so its parents are
    // searched for the widget itself.
    for (; hit; hit = hit->Parent())
        if (hit == widget)
            return middle;
    return {};
}

std::optional<Vec2> TryReach(Session& session, std::string_view path)
{
    constexpr double patience = 2 * static_cast<double>(BasePopup::OpenSeconds);
    if (session.tapsAtFirstFrame) {
        std::optional<Vec2> point;
        // The condition stores its finding on each try, so after a timeout `point` is empty from
        // the last one.
        session.RunUntil([&] { return (point = FirstDrawnPoint(path)).has_value(); }, patience);
        return point;
    }
    // The widget is looked up again on each call, as frames may create or destroy it. One that is
    // missing or outside a popup counts as opened, so a path that is not there fails at once
    // instead of using up the patience.
    const auto hasOpened = [path] {
        const ui::Widget* widget = ui::FindWidget(path);
        const auto* popup =
            widget ? widget->GetObject().GetComponentInParent<BasePopup>() : nullptr;
        return !popup || (!popup->IsAnimating() && !popup->IsSettling());
    };
    session.RunUntil(hasOpened, patience);
    ui::Widget* widget = Visible(path);
    if (!widget)
        return {};
    widget->Reveal();
    return ui::TouchPoint(*widget);
}

/// The ways out of a popup, in the order that a player would try them. Those that claim something
/// come last, since they are only needed where a popup cannot be closed.
constexpr std::array WaysOut{"Close", "closeButton", "Cancel", "cancelButton", "backdrop",
    "Confirm", "confirmButton", "getRewardButton", "Reward", "Receive", "Claim", "Collect", "Skip",
    "Accept"};

} // namespace

void LetPopupsOpen(Session& session)
{
    // A popup still opening after the limit is left as it is, without an error.
    session.RunUntil([] { return !IsAnyPopupOpening(); }, SecondsAfterTouch);
}

ui::Widget* Visible(std::string_view path)
{
    ui::Widget* widget = ui::FindWidget(path);
    return widget && ui::IsVisible(*widget) ? widget : nullptr;
}

void Press(Session& session, Vec2 point, double seconds)
{
    Send(session, InputEvent::Type::PointerDown, point);
    // Even a press of 0 seconds spans one frame, so that the game runs once with the finger down.
    session.Run(std::max(seconds, Clock::FrameSeconds));
    Release(session, point);
}

void PressUntil(Session& session, Vec2 point, const std::function<bool()>& isDone, double seconds)
{
    Send(session, InputEvent::Type::PointerDown, point);
    // `RunUntil` may return without running a frame, so this one keeps the finger down for at
    // least that long. The finger lifts after `seconds` whether or not `isDone` came true.
    session.Frame();
    session.RunUntil(isDone, seconds);
    Release(session, point);
}

void Drag(Session& session, Vec2 from, Vec2 by)
{
    constexpr int movingFrames = 10;
    // The finger rests before it lifts, so that a list goes as far as it was dragged.
    constexpr double restSeconds = 0.25;
    Send(session, InputEvent::Type::PointerDown, from);
    // Moves in equal steps, one after each frame: a drag by 100 reaches 10, 20 and so on up to
    // 100.
    for (int frame = 1; frame <= movingFrames; ++frame) {
        session.Frame();
        Send(session, InputEvent::Type::PointerMove,
            from + by * static_cast<float>(frame) / movingFrames);
    }
    session.Run(restSeconds);
    Release(session, from + by);
}

Vec2 Reach(Session& session, std::string_view path)
{
    if (const std::optional<Vec2> point = TryReach(session, path))
        return *point;
    // `TryReach` does not say why it failed, so the widget is looked up again to tell missing,
    // hidden and covered apart.
    ui::Widget* widget = ui::FindWidget(path);
    if (!widget || !ui::IsVisible(*widget))
        throw CommandError(fmt::format("{} is {}", path, widget ? "hidden" : "not on the screen"));

    const ui::Widget* cover = ui::Canvas::Current().HitTest(widget->CanvasRect().Center());
    const auto* view = cover ? cover->GetObject().GetComponentInParent<ui::View>() : nullptr;
    throw CommandError(fmt::format("{} is covered or takes no touches{}", path,
        view ? "; in front is " + ui::ClassName(*view) : ""));
}

bool TryTap(Session& session, std::string_view path)
{
    const std::optional<Vec2> point = TryReach(session, path);
    if (point)
        Press(session, *point);
    return point.has_value();
}

bool WayOutFinder::TapNext(Session& session, BasePopup& popup)
{
    // Meeting the same popup again carries on down the list, while a different one starts from the
    // top.
    if (std::exchange(last, Ref<BasePopup>(&popup)).Get() != &popup)
        nextWay = 0;
    const std::string screen = ui::ClassName(popup) + '/';
    while (nextWay < WaysOut.size()) {
        // `nextWay` moves on before the tap is tried, so a button that was tapped and did not
        // close the popup is not tapped again on the next call.
        if (TryTap(session, screen + WaysOut[nextWay++]))
            return true;
    }
    nextWay = 0;
    return false;
}

void Dismiss(Session& session)
{
    constexpr int mostSteps = 120;
    WayOutFinder wayOut;
    // The bound ends the loop on a popup that never goes. Each waiting step takes half a second,
    // so a toast that stays is given up after 60 seconds.
    for (int step = 0; step < mostSteps; ++step) {
        UIManager& manager = UIManager::Instance();
        if (manager.GetPopupContainer().GetAllPopup().empty())
            return;
        const Ref<BasePopup> top = manager.TopModalPopup();
        if (!top || manager.IsLoading()) { // toasts go by themselves
            session.Run(SecondsAfterTouch);
            continue;
        }
        // A menu window has no way out of its own, and its buttons may lead further in.
        const bool isWindow = top->Parent() == &manager.GetCanvas().GetLayer(ui::Layer::Windows);
        // Escape is for windows and for popups whose buttons have all been tried. After it the
        // finder starts over on the same popup.
        if (isWindow || !wayOut.TapNext(session, *top)) {
            session.Game().HandleInput({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
            session.Run(SecondsAfterTouch);
        }
    }
    throw CommandError("the popups will not close");
}

} // namespace Touch
