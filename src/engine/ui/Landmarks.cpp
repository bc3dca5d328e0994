#include "engine/ui/Landmarks.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetPath.h"

#include <fmt/format.h>

#include <optional>
#include <typeinfo>

namespace ui {

namespace {

/// Smaller overlaps, in canvas units along both sides, are an outline touching an outline.
constexpr float Slack = 3;
/// How far a bobbing picture moves up and down.
constexpr float BobReach = 6;
constexpr float TitleSize = 28;
/// Fainter than this, a notice is on its way out.
constexpr float Faint = 0.25f;

bool HasDigit(const std::string& text)
{
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsWithin(const Widget& inner, const Widget& outer)
{
    return &inner == &outer || inner.GetObject().IsDescendantOf(outer.GetObject());
}

bool InsideButton(const Widget& widget)
{
    for (const Widget* outer = widget.Parent(); outer; outer = outer->Parent())
        if (dynamic_cast<const Button*>(outer))
            return true;
    return false;
}

/// A button without a face of its own may show one, as a hero's card or a menu's icon does; a
/// badge or a lock on it is no face, and one with nothing to show only catches touches.
bool HasOpaqueFace(const Widget& button)
{
    constexpr float FaceShare = 0.3f;
    const float least = FaceShare * button.Frame().w * button.Frame().h;
    const auto shows = [least](const auto& self, const Widget& widget) -> bool {
        return std::ranges::any_of(widget.Shown(), [&](const Widget* child) {
            if (child->floats)
                return false;
            const bool isFace = child->IsOpaque() && child->Frame().w * child->Frame().h >= least;
            return isFace || self(self, *child);
        });
    };
    return shows(shows, button);
}

bool Meets(const Rect& a, const Rect& b)
{
    const Rect shared = a.Intersection(b);
    return shared.w > Slack && shared.h > Slack;
}

/// The screen that it belongs to, a child of one of the canvas's layers.
const Widget* ScreenOf(const Widget& widget)
{
    const Widget* screen = &widget;
    while (screen->Parent() && screen->Parent()->Parent() && screen->Parent()->Parent()->Parent())
        screen = screen->Parent();
    return screen;
}

/// A screen that stops touches of itself is a curtain, which falls round a change of scene or
/// stage or while something loads: what it hides is seen again in a moment, so what floats over
/// that must already keep clear of it.
bool IsCurtain(const Widget& widget)
{
    return ScreenOf(widget)->blocks;
}

/// Whether what was hit there hides the widget: it, or a surface that it lies on, is opaque and
/// drawn over the widget. A button with no face, laid over something to catch its touches, hides
/// nothing by itself, but a tab on a window's page does.
bool Hides(const Widget& hit, const Widget& widget)
{
    for (const Widget* cover = &hit; cover; cover = cover->Parent()) {
        if (IsWithin(widget, *cover))
            return false;
        if (cover->IsOpaque())
            return !IsCurtain(*cover);
    }
    return false;
}

/// Whether any of it can be seen, or is it all under a window or a surface of another screen.
bool InSight(Widget& widget)
{
    if (!IsVisible(widget))
        return false;
    const Rect area = widget.ShownRect().Intersection(widget.ClipRect());
    if (area.IsEmpty())
        return false;
    Canvas& canvas = Canvas::Current();
    for (const float y : {0.5f, 0.2f, 0.8f})
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Widget* hit = canvas.HitTest(area.Min() + area.Size() * Vec2{x, y});
            if (!hit || IsWithin(*hit, widget) || !Hides(*hit, widget))
                return true;
        }
    return false;
}

/// Whether a text of one part may be hidden by another: within a screen, and between the fixed
/// screens that share the battle's frame, the heroes' speech among them. A window lies over what
/// is below it by design.
bool SharesRoom(const Widget& text, const Widget& over)
{
    const Widget* screen = ScreenOf(text);
    if (screen == ScreenOf(over))
        return true;
    const Widget* hud = &Canvas::Current().GetLayer(Layer::Hud);
    const Widget* talk = &Canvas::Current().GetLayer(Layer::Talk);
    return (screen->Parent() == hud || screen->Parent() == talk) && ScreenOf(over)->Parent() == hud;
}

/// Whether both belong to screens of one kind, such as two toasts of the same class, which may
/// show together and lie over each other.
bool AreOfOneKind(const Widget& one, const Widget& other)
{
    const Widget* screen = ScreenOf(one);
    const Widget* otherScreen = ScreenOf(other);
    return screen != otherScreen && typeid(*screen) == typeid(*otherScreen);
}

/// Whether it is drawn over the rest of its screen, as an open list is.
bool IsRaised(const Widget& widget)
{
    for (const Widget* outer = &widget; outer; outer = outer->Parent())
        if (outer->raised)
            return true;
    return false;
}

/// Back to front: the place of its layer among the canvas's layers.
std::ptrdiff_t Depth(const Widget& widget)
{
    const Widget* layer = ScreenOf(widget)->Parent();
    const Widget* root = layer ? layer->Parent() : nullptr;
    if (!root)
        return 0;
    const auto& layers = root->Shown();
    return std::ranges::find(layers, layer) - layers.begin();
}

const Widget* FloatingOwner(const Widget& widget)
{
    for (const Widget* outer = &widget; outer; outer = outer->Parent())
        if (outer->floats)
            return outer;
    return nullptr;
}

/// Whether it is an effect on its way, which slides or swells.
bool IsMoving(const Widget& widget)
{
    for (const Widget* outer = &widget; outer; outer = outer->Parent()) {
        const Object& object = outer->GetObject();
        if (object.LocalPosition() != Vec2{} || object.LocalScale() != Vec2{1, 1})
            return true;
    }
    return false;
}

/// Whether it shows words or figures, as a notice does and a pointer does not.
bool HasText(const Widget& widget)
{
    const auto* label = dynamic_cast<const Label*>(&widget);
    return (label && !label->ShownText().empty()) ||
        std::ranges::any_of(widget.Shown(), [](const Widget* child) { return HasText(*child); });
}

Rect FloatingArea(const Widget& widget)
{
    Rect area = RestingArea(widget);
    if (widget.motion == Motion::Bob)
        area = {area.x, area.y - BobReach, area.w, area.h + 2 * BobReach};
    return area;
}

/// Calls `visit` with it and each widget shown within it that the listing of widgets holds: not
/// what is transparent, nor what its panel clips away.
template <class Visit>
void VisitShown(Widget& widget, const Visit& visit)
{
    if (widget.alpha <= 0)
        return;
    const Rect clip = widget.ClipRect();
    const bool clippedAway = clip != Rect{0, 0, CanvasSize::Width, CanvasSize::Height} &&
        !widget.ShownRect().Overlaps(clip);
    if (!clippedAway)
        visit(widget);
    for (Widget* child : widget.Shown())
        VisitShown(*child, visit);
}

std::string Describe(const ListedWidget& entry)
{
    const std::string text = entry.widget->ShownText();
    return text.empty() ? entry.path : fmt::format("{} \"{}\"", entry.path, text);
}

/// Whether it lies in that layer of the canvas.
bool IsIn(const Widget& widget, Layer layer)
{
    return ScreenOf(widget)->Parent() == &Canvas::Current().GetLayer(layer);
}

/// The bottom menu frames every window, and what it tells of itself may lie over a window as the
/// menu itself does; it keeps clear of the window's contents where it can.
bool FramesWindow(const Widget& floating, const Widget& under)
{
    return IsIn(floating, Layer::Menu) && IsIn(under, Layer::Windows);
}

void FindCoveredLandmarks(const std::vector<ListedWidget>& listed, std::vector<std::string>& report)
{
    for (const ListedWidget& cover : listed) {
        Widget& floating = *cover.widget;
        if (!floating.floats || floating.inGivenPlace || floating.CanvasAlpha() < Faint)
            continue;
        // The pointer of a button may touch it, but not its caption, which is no ancestor. What a
        // higher layer draws, such as a window, lies over it.
        const Rect area = FloatingArea(floating);
        const std::ptrdiff_t depth = Depth(floating);
        for (const ListedWidget& under : listed) {
            const Widget& widget = *under.widget;
            if (FloatingOwner(widget) || !IsLandmark(widget) || IsWithin(floating, widget) ||
                Depth(widget) > depth || FramesWindow(floating, widget))
                continue;
            if (Meets(area, LandmarkArea(widget)) && InSight(*under.widget))
                report.push_back(fmt::format("{} covers {}", cover.path, Describe(under)));
        }
    }
}

/// A text is hidden in part by a surface or picture drawn after it that shares its room; an effect
/// may pass over a text.
void FindTextUnderWidgets(const std::vector<ListedWidget>& listed, std::vector<std::string>& report)
{
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto* label = dynamic_cast<const Label*>(listed[i].widget);
        if (!label || FloatingOwner(*label) || label->ShownText().empty())
            continue;
        const Rect ink = label->InkRect().Intersection(label->ClipRect());
        if (ink.IsEmpty())
            continue;
        for (std::size_t j = i + 1; j < listed.size(); ++j) {
            Widget& over = *listed[j].widget;
            if (!SharesRoom(*label, over) || (IsRaised(*label) && !IsRaised(over)) ||
                !over.IsOpaque() || over.CanvasAlpha() < 0.75f || FloatingOwner(over) ||
                IsMoving(over) || IsWithin(*label, over) || IsWithin(over, *label) ||
                dynamic_cast<const Label*>(&over))
                continue;
            // A cover over all of it, such as the dimming of a chosen tile, means to hide it.
            const Rect hidden = ink.Intersection(over.ShownRect()).Intersection(over.ClipRect());
            const bool inPart = hidden.w * hidden.h < 0.9f * ink.w * ink.h;
            if (hidden.w > Slack && hidden.h > Slack && inPart && InSight(*listed[i].widget) &&
                InSight(over)) {
                report.push_back(
                    fmt::format("{} runs under {}", Describe(listed[i]), listed[j].path));
                break;
            }
        }
    }
}

/// The place of its layer from the back, whether shown or not.
std::size_t LayerIndex(const Widget& widget)
{
    const Widget* layer = ScreenOf(widget)->Parent();
    Canvas& canvas = Canvas::Current();
    for (std::size_t index = 0; index <= static_cast<std::size_t>(Layer::Loading); ++index)
        if (&canvas.GetLayer(static_cast<Layer>(index)) == layer)
            return index;
    return 0;
}

/// Whether it floats over the screens as a notice does: under a popup's parent or above.
const Widget* NoticeOf(const Widget& widget)
{
    const Widget* owner = FloatingOwner(widget);
    return owner && LayerIndex(*owner) >= static_cast<std::size_t>(Layer::BelowPopups) ? owner
                                                                                       : nullptr;
}

/// Where it draws over what lies under it: its letters, its surface or picture, or the pieces of
/// an effect that paints itself.
std::vector<Rect> CoveringAreas(const Widget& widget)
{
    if (const auto* label = dynamic_cast<const Label*>(&widget))
        return label->ShownText().empty()
            ? std::vector<Rect>{}
            : std::vector<Rect>{label->InkRect().Intersection(label->ClipRect())};
    std::vector<Rect> areas;
    widget.PaintedAreas(areas);
    for (Rect& area : areas)
        area = area.Intersection(widget.ClipRect());
    return areas;
}

/// A notice's text is hidden in part by what is drawn after it: another notice, a splash or an
/// effect. Notices are drawn over everything else so that they are read.
void FindCoveredNoticeTexts(
    const std::vector<ListedWidget>& listed, std::vector<std::string>& report)
{
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto* label = dynamic_cast<const Label*>(listed[i].widget);
        const Widget* notice = label ? NoticeOf(*label) : nullptr;
        if (!notice || label->ShownText().empty() || label->CanvasAlpha() < Faint ||
            !IsVisible(*label))
            continue;
        const Rect ink = label->InkRect().Intersection(label->ClipRect());
        if (ink.IsEmpty())
            continue;
        for (std::size_t j = i + 1; j < listed.size(); ++j) {
            const Widget& over = *listed[j].widget;
            if (IsWithin(over, *notice) || over.CanvasAlpha() < Faint || !IsVisible(over) ||
                AreOfOneKind(over, *notice))
                continue;
            const std::vector<Rect> areas = CoveringAreas(over);
            if (std::ranges::any_of(areas, [&](const Rect& area) { return Meets(area, ink); })) {
                report.push_back(fmt::format("{} covers {}", listed[j].path, Describe(listed[i])));
                break;
            }
        }
    }
}

/// A notice's backing without a frame or a shadow of its own melts into a window of its hue, and
/// its edge is lost under the marks and pictures beside it.
void FindUnframedNotices(const std::vector<ListedWidget>& listed, std::vector<std::string>& report)
{
    for (const ListedWidget& entry : listed) {
        const Widget& notice = *entry.widget;
        const Style& backing = notice.GetBox().style;
        if (notice.floats && NoticeOf(notice) == &notice && backing.HasFill() &&
            backing.rim.a <= 0 && backing.halo.a <= 0 && notice.CanvasAlpha() >= Faint &&
            IsVisible(notice))
            report.push_back(fmt::format("{} has no frame or shadow to set it off", entry.path));
    }
}

} // namespace

Rect RestingArea(const Widget& widget)
{
    const Widget* parent = widget.Parent();
    if (!parent)
        return widget.ShownRect();
    const Affine toCanvas = parent->ToCanvas();
    const Rect frame = widget.Frame().Moved(widget.GetObject().LocalPosition());
    return Rect::FromCorners(toCanvas.Apply(frame.Min()), toCanvas.Apply(frame.Max()));
}

bool IsLandmark(const Widget& widget)
{
    if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        const std::string text = label->ShownText();
        return !text.empty() &&
            (label->GetTextStyle().size >= TitleSize || HasDigit(text) || InsideButton(*label));
    }
    return dynamic_cast<const Button*>(&widget) && widget.Frame().w <= CanvasSize::Width &&
        (widget.IsOpaque() || HasOpaqueFace(widget));
}

Rect LandmarkArea(const Widget& widget)
{
    if (const auto* label = dynamic_cast<const Label*>(&widget))
        return label->InkRect().Intersection(label->ClipRect());
    return widget.ShownRect().Intersection(widget.ClipRect());
}

Obstacles::Obstacles(const Widget& floating, Widget* within, const Rect* near)
{
    Canvas& canvas = Canvas::Current();
    canvas.UpdateLayout();
    const std::ptrdiff_t depth = Depth(floating);
    const auto consider = [&](Widget& widget) {
        if (IsWithin(widget, floating) || IsWithin(floating, widget) || Depth(widget) > depth ||
            AreOfOneKind(widget, floating))
            return;
        std::optional<Rect> area;
        const Widget* owner = FloatingOwner(widget);
        // Another notice counts however faint it is: one that fades in is on its way to full
        // sight, and takes its whole area, not what has grown of it.
        if (owner == &widget)
            area = FloatingArea(widget);
        else if (!owner && (!near || widget.ShownRect().Overlaps(*near)) && IsLandmark(widget))
            area = LandmarkArea(widget);
        // Whether it is in sight costs the most, so it is asked last.
        if (area && (!near || Meets(*area, *near)) && (owner || InSight(widget))) {
            areas.push_back(*area);
            if (owner && HasText(widget))
                notices.push_back(*area);
        }
    };
    if (within) {
        if (IsVisible(*within))
            VisitShown(*within, consider);
    } else if (canvas.Root()) {
        for (const Widget* layer : canvas.Root()->Shown())
            for (Widget* screen : layer->Shown())
                VisitShown(*screen, consider);
    }
}

namespace {

bool MeetsAny(const Rect& area, const std::vector<Rect>& others)
{
    return std::ranges::any_of(others, [&](const Rect& other) { return Meets(area, other); });
}

std::optional<float> NearestShiftClearOf(const Rect& area, const std::vector<Rect>& others)
{
    constexpr float step = 24;
    constexpr float edge = 8;
    const auto fits = [&](float shift) {
        const Rect moved = area.Moved({0, shift});
        return moved.y >= edge && moved.Bottom() <= CanvasSize::Height - edge &&
            !MeetsAny(moved, others);
    };
    for (float distance = 0; distance < CanvasSize::Height; distance += step)
        for (const float shift : {distance, -distance})
            if (fits(shift))
                return shift;
    return std::nullopt;
}

} // namespace

bool Obstacles::Meet(const Rect& area) const
{
    return MeetsAny(area, areas);
}

float ClearShift(const Rect& area, const Obstacles& obstacles)
{
    if (const std::optional<float> shift = NearestShiftClearOf(area, obstacles.areas))
        return *shift;
    // A crowded screen may leave no place clear of every landmark; a notice that must then lie
    // over some of them still leaves the other notices' lines in sight.
    return NearestShiftClearOf(area, obstacles.notices).value_or(0);
}

std::vector<std::string> FindHiddenLandmarks()
{
    const std::vector<ListedWidget> listed = ListWidgets();
    std::vector<std::string> report;
    FindCoveredLandmarks(listed, report);
    FindTextUnderWidgets(listed, report);
    FindCoveredNoticeTexts(listed, report);
    FindUnframedNotices(listed, report);
    return report;
}

} // namespace ui
