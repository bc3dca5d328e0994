/*
 * Composes the ready-made nodes of a layout from `Node::Of`, a box and modifiers. No widget exists
 * until `Node::Build`, so arguments are copied or moved into the node. Where a field is given, its
 * binding is queued after the steps of the plain form.
 */
#include "engine/ui/Nodes.h"

namespace ui::nodes {

namespace {

// Assigns the whole box, so it has to be the first step: a `Width` queued before it would be lost.
// `flow` wins over the one in `box`.
Node WithBox(const Node& node, Flow flow, Box box)
{
    box.flow = flow;
    return node.Do([box](Widget& widget) { widget.EditBox() = box; });
}

Sprite Named(std::string_view id)
{
    return id.empty() ? Sprite() : Sprite(id);
}

} // namespace

Node Container(Flow flow, const Box& box, std::vector<Node> children)
{
    return WithBox(Node::Of<Widget>(), flow, box).Children(std::move(children));
}

Node ScrollContainer(Flow flow, const Box& box, std::vector<Node> children)
{
    // A column without a grow share gets 1, while a row keeps its 0; a given share of 2 stays 2 in
    // both.
    return WithBox(Node::Of<ui::Scroll>(), flow, box)
        .Grow(flow == Flow::Column && box.grow == 0 ? 1 : box.grow)
        .Children(std::move(children));
}

Node List(const Slot<ui::List>& field, const Box& box, Node whenEmpty)
{
    // The result can be dropped, as the modifiers change `whenEmpty` itself. The step runs while
    // the list's children are built, when the list already exists as the parent. An empty node
    // ignores all this and leaves `emptyNotice` unset.
    whenEmpty.Fill().Hidden().Do(
        [](Widget& notice) { dynamic_cast<ui::List&>(*notice.Parent()).emptyNotice = notice; });
    return WithBox(Node::Of<ui::List>(), Flow::Column, box)
        .Grow(box.grow == 0 ? 1 : box.grow)
        .Children({std::move(whenEmpty)})
        .Do(field.bind);
}

Node Spacer()
{
    return Node::Of<Widget>().Grow();
}

// Calls `make` at once, in index order, not at build time. A count of 0 or less gives an empty
// group.
Node Each(int count, const std::function<Node(int)>& make)
{
    std::vector<Node> nodes;
    for (int index = 0; index < count; ++index)
        nodes.push_back(make(index));
    return Node::Many(std::move(nodes));
}

Node Label(Text text, const TextStyle& style)
{
    return Node::Of<ui::Label>(std::move(text), style);
}

Node Label(const Slot<ui::Label>& field, const TextStyle& style)
{
    return Label(field, {}, style);
}

Node Label(const Slot<ui::Label>& field, Text text, const TextStyle& style)
{
    return Label(std::move(text), style).Do(field.bind);
}

Node Image(Sprite sprite, Fit fit)
{
    return Node::Of<ui::Image>(sprite, fit);
}

Node Image(std::string_view spriteId, Fit fit)
{
    return Image(Named(spriteId), fit);
}

Node Image(const Slot<ui::Image>& field, std::string_view spriteId, Fit fit)
{
    return Image(spriteId, fit).Do(field.bind);
}

Node Actor(std::string_view figure, float scale)
{
    // Owns a copy of the characters, since those behind the view may be gone when the node is
    // built.
    return Node::Of<FigureView>(std::string(figure), scale);
}

Node Actor(const Slot<FigureView>& field, float scale)
{
    return Actor("", scale).Do(field.bind);
}

Node Button(const ButtonStyle& style, Text caption, Handler onClick)
{
    return Button(style, Label(std::move(caption), style.text), std::move(onClick));
}

Node Button(const ButtonStyle& style, Node content, Handler onClick)
{
    return Node::Of<ui::Button>(style).Children({std::move(content)}).OnClick(std::move(onClick));
}

Node Button(const Slot<ui::Button>& field, const ButtonStyle& style, Text caption, Handler onClick)
{
    return Button(style, std::move(caption), std::move(onClick)).Do(field.bind);
}

Node Button(const Slot<ui::Button>& field, const ButtonStyle& style, Node content, Handler onClick)
{
    return Button(style, std::move(content), std::move(onClick)).Do(field.bind);
}

Node Bar(const BarStyle& style, float value)
{
    return Node::Of<ui::Bar>(style).With<ui::Bar>([value](ui::Bar& bar) { bar.SetValue(value); });
}

Node Bar(const Slot<ui::Bar>& field, const BarStyle& style)
{
    return Bar(style).Do(field.bind);
}

} // namespace ui::nodes
