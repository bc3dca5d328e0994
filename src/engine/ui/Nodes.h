#pragma once

#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/View.h"

/// The words of a layout. With `using namespace ui::nodes;`, `Label(…)` makes a node and
/// `ui::Label` is the widget. Every node can be bound with `.As(field)`; the common ones also take
/// the field first.
namespace ui::nodes {

using ui::Align;
using ui::Anchor;
using ui::Justify;
using ui::Motion;
using ui::Node;

Node Container(Flow flow, const Box& box, std::vector<Node> children);

template <std::same_as<Node>... Nodes>
Node Row(const Box& box, Nodes... children)
{
    return Container(Flow::Row, box, {children...});
}
template <std::same_as<Node>... Nodes>
Node Column(const Box& box, Nodes... children)
{
    return Container(Flow::Column, box, {children...});
}
template <std::same_as<Node>... Nodes>
Node Stack(const Box& box, Nodes... children)
{
    return Container(Flow::Stack, box, {children...});
}
template <std::same_as<Node>... Nodes>
Node Wrap(const Box& box, Nodes... children)
{
    return Container(Flow::Wrap, box, {children...});
}
template <std::same_as<Node>... Nodes>
Node Grid(int columns, const Box& box, Nodes... children)
{
    return Container(Flow::Grid, box, {children...}).Columns(columns);
}

template <std::same_as<Node>... Nodes>
Node Row(Nodes... children)
{
    return Row(Box{}, children...);
}
template <std::same_as<Node>... Nodes>
Node Column(Nodes... children)
{
    return Column(Box{}, children...);
}
template <std::same_as<Node>... Nodes>
Node Stack(Nodes... children)
{
    return Stack(Box{}, children...);
}

/// Takes the room that is left in a row or column.
Node Spacer();
/// `make(0)` to `make(count - 1)`, as children of the container it stands in.
Node Each(int count, const std::function<Node(int)>& make);

/// A view inside another, made from copies of `args`.
template <std::derived_from<Widget> T, class... Args>
Node Embed(Args... args)
{
    return Node::Of<T>(args...);
}
template <class AnyField, class... Args>
    requires requires { typename AnyField::WidgetType; }
Node Embed(AnyField& field, Args... args)
{
    return Node::Of<typename AnyField::WidgetType>(args...).As(field);
}

Node Label(Text text, const TextStyle& style);
Node Label(const Slot<ui::Label>& field, const TextStyle& style);
Node Label(const Slot<ui::Label>& field, Text text, const TextStyle& style);

using Fit = ui::Image::Fit;
Node Image(Sprite sprite, Fit fit = Fit::Contain);
Node Image(std::string_view spriteId, Fit fit = Fit::Contain);
Node Image(const Slot<ui::Image>& field, std::string_view spriteId = {}, Fit fit = Fit::Contain);

/// An animated figure; a `scale` of 0 fits it to the size that the node is given.
Node Actor(std::string_view figure, float scale = 0);
Node Actor(const Slot<FigureView>& field, float scale = 0);

Node Button(const ButtonStyle& style, Text caption, Handler onClick = {});
Node Button(const ButtonStyle& style, Node content, Handler onClick = {});
Node Button(
    const Slot<ui::Button>& field, const ButtonStyle& style, Text caption, Handler onClick = {});
Node Button(
    const Slot<ui::Button>& field, const ButtonStyle& style, Node content, Handler onClick = {});

Node Bar(const BarStyle& style, float value = 0);
Node Bar(const Slot<ui::Bar>& field, const BarStyle& style);

Node ScrollContainer(Flow flow, const Box& box, std::vector<Node> children);

/// A column that scrolls. It grows unless it has a height; `.Columns(n)` makes it a grid.
template <std::same_as<Node>... Nodes>
Node Scroll(const Box& box, Nodes... children)
{
    return ScrollContainer(Flow::Column, box, {children...});
}
/// A row that scrolls sideways.
template <std::same_as<Node>... Nodes>
Node ScrollRow(const Box& box, Nodes... children)
{
    return ScrollContainer(Flow::Row, box, {children...});
}

/// A recycling list, or with `.Columns(n)` a grid. `whenEmpty` is shown while it has no rows.
Node List(const Slot<ui::List>& field, const Box& box, Node whenEmpty = {});

} // namespace ui::nodes
