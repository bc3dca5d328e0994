/*
 * Builds the frames that a popup's layout is wrapped in: dialog, sheet, page and tooltip. Each
 * passes its main node through AsBody, which records the built widget as the body of the BasePopup
 * above it, the part that the opening scales. That wiring runs on built widgets, which find their
 * popup through PopupOf, so the frames work only beneath a BasePopup. PlaceTooltip stands apart,
 * since it moves a body that already has its size.
 */
#include "core/ui/Kit.h"
#include "engine/graphics/CanvasSize.h"

namespace ui::nodes {

namespace {

BasePopup& PopupOf(const Widget& widget)
{
    auto* popup = widget.GetObject().GetComponentInParent<BasePopup>();
    if (!popup)
        throw std::logic_error("frames and close buttons belong in a popup");
    return *popup;
}

Node Closing(const Node& button)
{
    return button.With<ui::Button>([](ui::Button& widget) {
        widget.onClick.Subscribe(&widget, [&widget] { PopupOf(widget).OnClick_Close(); });
    });
}

/// Whether the point lies where the popup's body will stand once it has opened.
bool IsOnOpenedBody(BasePopup& popup, Vec2 point)
{
    if (!popup.body || !popup.body->Parent())
        return false;
    // Goes through the parent's transform, because the body's own still carries the scale of the
    // opening.
    return popup.body->Parent()->ToCanvas().BoundsOf(popup.body->Frame()).Contains(point);
}

/// A touch beside the body closes the popup. While the body grows in, a press on the place that it
/// is growing into was meant for the popup, though the finger was quicker than the picture.
Node Backdrop()
{
    return Button(theme::Bare, Node{})
        .With<ui::Button>([](ui::Button& widget) {
            // Shared by both handlers: the press judges while the body is growing, and the click
            // may come after the opening has ended.
            auto meantForBody = std::make_shared<bool>(false);
            widget.onPress.Subscribe(&widget, [&widget, meantForBody] {
                BasePopup& popup = PopupOf(widget);
                *meantForBody = popup.IsAnimating() && !popup.IsClosing() &&
                    IsOnOpenedBody(popup, Canvas::Current().Pointer());
            });
            widget.onClick.Subscribe(&widget, [&widget, meantForBody] {
                if (!std::exchange(*meantForBody, false))
                    PopupOf(widget).OnClick_Close();
            });
        })
        .Fill()
        .Named("backdrop");
}

Node AsBody(const Node& node)
{
    return node.Blocking().Do([](Widget& widget) {
        PopupOf(widget).body = widget;
        // Tooltip comes through here too, so it counts as modal like the larger frames.
        PopupOf(widget).isModal = true;
    });
}

/// A large body only grows the last bit of the way, from these scales.
Node GrowingFrom(Vec2 scale, const Node& node)
{
    return node.Do([scale](Widget& widget) {
        const auto curve = [](float from) {
            // From 0.7 the middle key is Lerp(0.7, 1, 0.8) = 0.94, so four fifths of the growth
            // takes the first 40 percent of the time.
            return Curve{{{0, from}, {0.4f, Lerp(from, 1, 0.8f)}, {1, 1}}};
        };
        PopupOf(widget).openCloseXEase = curve(scale.x);
        PopupOf(widget).openCloseYEase = curve(scale.y);
    });
}

Node UnderMenu(const Node& node)
{
    return node.Do([](Widget& widget) {
        // Moves the popup's own object, not just this widget, so the backdrop and the body change
        // layer together.
        PopupOf(widget).GetObject().SetParent(
            Canvas::Current().GetLayer(Layer::Windows).GetObject());
    });
}

} // namespace

Node CloseButton()
{
    return Closing(IconButton(theme::Red, "UI/close", {})).Do([](Widget& button) {
        button.fieldName = "closeButton";
        button.handlerName = "Close";
    });
}

Node Modal(Node body, bool closable)
{
    // Without closable an empty node takes the backdrop's place, and a touch beside the body
    // closes nothing.
    return Stack({.style = theme::Dim, .pad = {0, 48}, .align = Align::Center},
        closable ? Backdrop() : Node{}, AsBody(body));
}

Node DialogFrame(Node title, const DialogOptions& options, std::vector<Node> children)
{
    Style panel = theme::Panel;
    panel.halo = Color::Black.WithAlpha(0.45f);
    return Modal(
        Column(
            {.style = panel, .width = options.width, .height = options.height, .gap = theme::Gap},
            Stack({.pad = {48, 0, 48, 4}}, title).MinSize(0, 56), Node::Many(std::move(children)),
            options.closable ? CloseButton().At(Anchor::TopRight, {-16, 18}) : Node{}),
        options.closable);
}

Node SheetFrame(float height, std::vector<Node> children)
{
    // Its sides and lower corners lie outside the screen and behind the menu.
    constexpr float side = 6;
    constexpr float tuck = 40;
    // The panel is 12 wider than the canvas and 40 taller than asked. The padding gives back the
    // same 6 at each side and 40 below, so the contents keep their margins, and the offset leaves
    // exactly `height` showing above the menu.
    const Node sheet =
        Column({.style = theme::Panel,
                   .width = CanvasSize::Width + 2 * side,
                   .height = height + tuck,
                   .pad = {theme::Margin + side, 20, theme::Margin + side, tuck + 12},
                   .gap = theme::Gap},
            Node::Many(std::move(children)))
            .At(Anchor::Bottom, {0, tuck - theme::MenuHeight})
            .Pivot(Anchor::Bottom);
    // Only the height grows, from 0.7, and the bottom pivot makes the sheet rise from its lower
    // edge.
    return UnderMenu(GrowingFrom({1, 0.7f}, AsBody(sheet)));
}

Node PageFrame(bool underMenu, std::vector<Node> children)
{
    const Insets pad =
        underMenu ? Insets(0, theme::PlayerBarHeight, 0, theme::MenuHeight) : Insets(0, 12, 0, 8);
    // Only the inner column is the body, so the page's background keeps its full size while the
    // contents grow.
    const Node page = Stack({.style = theme::Page},
        GrowingFrom({0.96f, 0.96f}, AsBody(Column({.pad = pad}, Node::Many(std::move(children))))));
    return underMenu ? UnderMenu(page) : page;
}

Node PageHeadFrame(std::vector<Node> children)
{
    constexpr float beyond = 24;
    // The negative margins stretch the band 24 past the sides and, at the top, 24 more than the
    // inset that PageFrame leaves for the player bar.
    return Column({.pad = {theme::Margin, 8, theme::Margin, theme::Margin}, .gap = theme::Gap},
        Stack({.style = theme::Band})
            .Fill()
            .Margin({-beyond, -theme::PlayerBarHeight - beyond, -beyond, 0}),
        Node::Many(std::move(children)));
}

Node Tooltip(Node content)
{
    Style panel = theme::Panel;
    panel.radius = 22;
    panel.halo = Color::Black.WithAlpha(0.45f);
    return Stack(Backdrop(),
        AsBody(Stack({.style = panel, .pad = 18}, std::move(content))
                .MaxWidth(460)
                .At(Anchor::Center)));
}

// The body must be laid out first, since its size decides the corner and divides in the pivot. The
// target is in canvas coordinates.
void PlaceTooltip(Widget& body, const Rect& target)
{
    constexpr float gap = 8;
    const Vec2 size = body.Size();
    // For a body 80 high, a target at y 100 leaves 100 - 8 - 80 = 12, so it goes above; at y 90
    // only 2 is left, so it goes below.
    const bool fitsAbove = target.y - gap - size.y >= gap;
    const auto keptInside = [&](float start, float length, float room) {
        // The near edge is applied last, so a body too long for the room starts at 8 and runs over
        // at the far end.
        return std::max(gap, std::min(start, room - length - gap));
    };
    const Vec2 corner{keptInside(target.Center().x - size.x / 2, size.x, CanvasSize::Width),
        keptInside(fitsAbove ? target.y - gap - size.y : target.Bottom() + gap, size.y,
            CanvasSize::Height)};
    body.EditBox().pin = Pin{.offset = corner};
    // Makes the tooltip grow out of its target even when it was pushed sideways: a corner at 8, a
    // width of 200 and a target centre at 58 give a pivot of 0.25.
    body.pivot = {Clamp01((target.Center().x - corner.x) / size.x), fitsAbove ? 1.f : 0.f};
}

} // namespace ui::nodes
