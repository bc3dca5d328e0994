/*
 * Turns descriptions of widgets into live objects. Copies of a node share one `Data`, so a
 * modifier called on one copy changes them all, and the handle it returns may be dropped.
 * Modifiers touch no widget: apart from children and the hidden flag, they queue steps that
 * `Build` runs in the order they were added, so of two widths the later one wins. `Build` leaves
 * the description as it was, so a node can be built repeatedly.
 */
#include "engine/ui/Node.h"

#include "engine/ui/Button.h"

namespace ui {

struct Node::Data {
    /// None for a group of nodes.
    std::function<Widget&(Object&)> make;
    std::vector<Node> children;
    std::vector<Step> steps;
    bool hidden = false;
};

namespace {

// The first handler to get here names the button, and a name set before is kept. `OnClick_Close`
// gives `Close`; a name without the prefix is taken whole.
void NameAfterHandler(Button& button, std::string_view name)
{
    constexpr std::string_view prefix = "OnClick_";
    if (button.handlerName.empty())
        button.handlerName = name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

// A handler without an action adds no step, so callers can pass on an empty default. With an
// action, the widget must be a `Button`, or the reference cast in `With` throws during the build.
Node Listen(const Node& node, Signal<> Button::* event, Handler handler)
{
    if (!handler.action)
        return node;
    return node.With<Button>([event, handler](Button& button) {
        NameAfterHandler(button, handler.name);
        (button.*event).Subscribe(&button, handler.action);
    });
}

} // namespace

Node::Node(std::function<Widget&(Object&)> make) : data(std::make_shared<Data>())
{
    data->make = std::move(make);
}

Node Node::Many(std::vector<Node> nodes)
{
    return Node(nullptr).Children(std::move(nodes));
}

Widget* Node::Build(Object& parent) const
{
    if (!data)
        return nullptr;
    // A group makes no object: its children go straight into `parent`, and its own steps and
    // hidden flag are not read.
    if (!data->make) {
        Widget* last = nullptr;
        for (const Node& child : data->children)
            last = child.data ? child.Build(parent) : last;
        return last;
    }

    Object& object = parent.CreateChild({}, false);
    Widget& widget = data->make(object);
    widget.Build();
    for (const Node& child : data->children)
        child.Build(object);
    // Steps may rely on the children built above, and a child's steps on its parent's widget,
    // which already exists by then.
    for (const Step& step : data->steps)
        step(widget);
    // Set last, so that a hidden widget is still fully built and bound.
    object.SetActive(!data->hidden);
    return &widget;
}

// Const because just the shared data changes. An empty node ignores the step, and so the modifiers
// that come through here do nothing to it.
Node Node::Do(Step step) const
{
    if (data)
        data->steps.push_back(std::move(step));
    return *this;
}

Node Node::Edit(std::function<void(Box&)> change) const
{
    return Do([change = std::move(change)](Widget& widget) { change(widget.EditBox()); });
}

// Appends, so repeated calls add up and build in call order.
Node Node::Children(std::vector<Node> children) const
{
    if (data)
        std::ranges::move(children, std::back_inserter(data->children));
    return *this;
}

Node Node::Hidden(bool hidden) const
{
    if (data)
        data->hidden = hidden;
    return *this;
}

Node Node::Named(std::string name) const
{
    return Do([name = std::move(name)](Widget& widget) { widget.fieldName = name; });
}

Node Node::Styled(const Style& style) const
{
    return Edit([=](Box& box) { box.style = style; });
}

Node Node::Size(float width, float height) const
{
    return Width(width).Height(height);
}

Node Node::Width(float width) const
{
    return Edit([=](Box& box) { box.width = width; });
}

Node Node::Height(float height) const
{
    return Edit([=](Box& box) { box.height = height; });
}

Node Node::MinSize(float width, float height) const
{
    return Edit([=](Box& box) { box.minSize = {width, height}; });
}

Node Node::MaxWidth(float width) const
{
    return Edit([=](Box& box) { box.maxSize.x = width; });
}

Node Node::MaxHeight(float height) const
{
    return Edit([=](Box& box) { box.maxSize.y = height; });
}

Node Node::Grow(float share) const
{
    return Edit([=](Box& box) { box.grow = share; });
}

Node Node::Pad(Insets pad) const
{
    return Edit([=](Box& box) { box.pad = pad; });
}

Node Node::Margin(Insets margin) const
{
    return Edit([=](Box& box) { box.margin = margin; });
}

Node Node::Gap(float gap) const
{
    return Edit([=](Box& box) { box.gap = gap; });
}

Node Node::Aligned(Align align) const
{
    return Edit([=](Box& box) { box.align = align; });
}

Node Node::Justified(Justify justify) const
{
    return Edit([=](Box& box) { box.justify = justify; });
}

Node Node::Self(Align align) const
{
    return Edit([=](Box& box) { box.alignSelf = align; });
}

// Replaces the flow, so it must follow any step that assigns the whole box. A count of 0 gives one
// column.
Node Node::Columns(int count) const
{
    return Edit([=](Box& box) {
        box.flow = Flow::Grid;
        box.columns = std::max(1, count);
    });
}

Node Node::At(Anchor anchor, Vec2 offset) const
{
    return Edit([=](Box& box) { box.pin = {ToFraction(anchor), ToFraction(anchor), offset}; });
}

// The second point is mirrored: {0.5, 0} pairs with {0.5, 1}, so the widget's bottom middle meets
// the parent's top middle.
Node Node::Outside(Anchor anchor, Vec2 offset) const
{
    return Edit(
        [=](Box& box) { box.pin = {ToFraction(anchor), Vec2{1, 1} - ToFraction(anchor), offset}; });
}

// A fraction of exactly 0.5 marks an axis to stretch along. {0.5, 0} sets just the first flag, a
// corner neither, and the centre both, which is what `Fill` relies on.
Node Node::Dock(Anchor edge) const
{
    return Edit([=](Box& box) {
        const Vec2 point = ToFraction(edge);
        box.pin = {point, point, {}, point.x == 0.5f, point.y == 0.5f};
    });
}

Node Node::Fill() const
{
    return Dock(Anchor::Center);
}

Node Node::Alpha(float alpha) const
{
    return Do([=](Widget& widget) { widget.alpha = alpha; });
}

Node Node::Tint(Color color) const
{
    return Do([=](Widget& widget) { widget.SetColor(color); });
}

Node Node::Pivot(Anchor anchor) const
{
    return Do([=](Widget& widget) { widget.pivot = ToFraction(anchor); });
}

Node Node::Animated(Motion motion) const
{
    return Do([=](Widget& widget) { widget.motion = motion; });
}

Node Node::Clipped() const
{
    return Do([](Widget& widget) { widget.clips = true; });
}

Node Node::Raised() const
{
    return Do([](Widget& widget) { widget.raised = true; });
}

Node Node::Blocking() const
{
    return Do([](Widget& widget) { widget.blocks = true; });
}

Node Node::Untouchable() const
{
    return Do([](Widget& widget) { widget.touchable = false; });
}

Node Node::Floating() const
{
    return Do([](Widget& widget) {
        widget.floats = true;
        widget.touchable = false;
    });
}

Node Node::InGivenPlace() const
{
    return Do([](Widget& widget) { widget.inGivenPlace = true; });
}

Node Node::OnClick(Handler handler) const
{
    return Listen(*this, &Button::onClick, std::move(handler));
}

Node Node::OnPress(Handler handler) const
{
    return Listen(*this, &Button::onPress, std::move(handler));
}

Node Node::OnRelease(Handler handler) const
{
    return Listen(*this, &Button::onRelease, std::move(handler));
}

// Shares its naming with the other handlers: if `OnClick` has already named the button, that name
// stays.
Node Node::OnHold(HoldStep hold, const HoldRule& rule) const
{
    return With<Button>([hold = std::move(hold), rule](Button& button) {
        NameAfterHandler(button, hold.name);
        button.SetHold(hold.step, rule);
    });
}

} // namespace ui
