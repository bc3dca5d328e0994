#pragma once

#include "engine/ui/Field.h"

#include <initializer_list>
#include <memory>

namespace ui {

/// The pace of a held button's repeats, in seconds.
struct HoldRule {
    float delay = 0.3f;
    float interval = 0.1f;
    float fastAfter = 0; ///< once the intervals add up to this; 0 never speeds up
    float fastInterval = 0;
    /// Waits on a clock of the caller's choice; real time without one.
    Routine (*wait)(float seconds) = nullptr;
};

/// The description of a widget and its children, from which they are built. The functions in
/// `ui::nodes` make them. It is a handle: each modifier changes the node and hands it back. An
/// empty node builds nothing, so `condition ? Label(…) : Node{}` leaves a part out.
class Node {
public:
    using Step = std::function<void(Widget&)>;

    Node() = default;
    explicit operator bool() const { return data != nullptr; }

    /// A node for any widget class, made from copies of `args`.
    template <std::derived_from<Widget> T, class... Args>
    static Node Of(Args... args)
    {
        return Node([=](Object& object) -> Widget& { return object.AddComponent<T>(args...); });
    }
    /// Several nodes that take their places among their parent's children. Modifiers do not apply.
    static Node Many(std::vector<Node> nodes);

    /// Binds the widget to a field or appends it to an array of them.
    template <class AnyField>
    Node As(AnyField& field) const
    {
        return Do(Slot<typename AnyField::WidgetType>(field).bind);
    }
    /// A name for scripts, where no field is wanted.
    Node Named(std::string name) const;
    Node Children(std::vector<Node> children) const;

    Node Styled(const Style& style) const;
    Node Size(float side) const { return Size(side, side); }
    Node Size(float width, float height) const;
    Node Width(float width) const;
    Node Height(float height) const;
    Node MinSize(float width, float height) const;
    Node MaxWidth(float width) const;
    Node MaxHeight(float height) const;
    Node Grow(float share = 1) const;
    Node Pad(Insets pad) const;
    Node Margin(Insets margin) const;
    Node Gap(float gap) const;
    /// Where its children stand across its flow, and along it.
    Node Aligned(Align align) const;
    Node Justified(Justify justify) const;
    /// Where it stands itself, across its parent's flow.
    Node Self(Align align) const;
    /// Makes a container, scroll view or list a grid.
    Node Columns(int count) const;

    /// These four take it out of the flow and ignore the parent's padding. `At` puts it inside
    /// that corner or edge, `Outside` beyond it, `Dock` along the whole edge, `Fill` over it all.
    Node At(Anchor anchor, Vec2 offset = {}) const;
    Node Outside(Anchor anchor, Vec2 offset = {}) const;
    Node Dock(Anchor edge) const;
    Node Fill() const;

    Node Hidden(bool hidden = true) const;
    Node Alpha(float alpha) const;
    Node Tint(Color color) const;
    Node Pivot(Anchor anchor) const;
    Node Animated(Motion motion) const;
    Node Clipped() const;
    Node Raised() const;
    Node Blocking() const;
    Node Untouchable() const;
    /// See `Widget::floats`; it is untouchable too.
    Node Floating() const;
    /// A floating one whose place is given: it stands there, whatever it covers.
    Node InGivenPlace() const;

    /// For buttons. A release follows every press, however it ends.
    Node OnClick(Handler handler) const;
    Node OnPress(Handler handler) const;
    Node OnRelease(Handler handler) const;
    /// Runs the step at the press and then at the rule's pace, until it returns false or the
    /// button is let go.
    Node OnHold(HoldStep hold, const HoldRule& rule = {}) const;

    /// Anything else: runs on the widget once its children exist, before any of them wakes.
    Node Do(Step step) const;
    template <std::derived_from<Widget> T, class Action>
    Node With(Action action) const
    {
        return Do([action](Widget& widget) { action(dynamic_cast<T&>(widget)); });
    }

    /// Returns the widget made last, or null.
    Widget* Build(Object& parent) const;

private:
    struct Data;

    explicit Node(std::function<Widget&(Object&)> make);
    Node Edit(std::function<void(Box&)> change) const;

    std::shared_ptr<Data> data;
};

} // namespace ui
