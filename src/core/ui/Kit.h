#pragma once

// All that a screen's source file needs: include this and add `using namespace ui::nodes;`.

#include "core/ui/Theme.h"
#include "core/ui/UIManager.h"
#include "core/ui/UITabGroup.h"
#include "engine/base/Format.h"
#include "engine/ui/Nodes.h"

class UIAccordion;
class UIDropDown;
class UISlideButton;

/// The click that most buttons' handlers begin with.
void PlayClickSound();

namespace ui::nodes {

/// The text of a key, in whichever language is chosen when it is shown.
Text Loc(std::string key);
template <class... Args>
Text Loc(std::string key, Args... args)
{
    return Text([format = Loc(std::move(key)), args...] { return Format(format.Get(), args...); });
}

// Frames: the root of a popup's layout is one of these. Their children stand in a column.

struct DialogOptions {
    float width = 640;
    float height = 0; ///< 0 follows the content; a scroll view or list gives way when it is long
    /// Gives it a close button, and closes it on a touch beside it.
    bool closable = true;
};

/// A titled panel in the middle of a dimmed screen. `title` is usually a `Label` in `theme::Title`.
Node DialogFrame(Node title, const DialogOptions& options, std::vector<Node> children);
Node SheetFrame(float height, std::vector<Node> children);
Node PageFrame(bool underMenu, std::vector<Node> children);

template <std::same_as<Node>... Nodes>
Node Dialog(Text title, const DialogOptions& options, Nodes... children)
{
    return DialogFrame(Label(std::move(title), theme::Title), options, {children...});
}
template <std::same_as<Node>... Nodes>
Node Dialog(Text title, Nodes... children)
{
    return Dialog(std::move(title), DialogOptions{}, children...);
}
/// A panel that stands on the bottom menu and leaves the battle in sight. For the menu's windows.
template <std::same_as<Node>... Nodes>
Node Sheet(float height, Nodes... children)
{
    return SheetFrame(height, {children...});
}
/// The whole screen, under the player bar and the bottom menu. For the menu's windows. Like
/// `FullScreen` it has no side margins, so that a `PageHead` can reach the edges.
template <std::same_as<Node>... Nodes>
Node FullPage(Nodes... children)
{
    return PageFrame(true, {children...});
}
/// The whole screen, over everything. Give it a `CloseButton`.
template <std::same_as<Node>... Nodes>
Node FullScreen(Nodes... children)
{
    return PageFrame(false, {children...});
}
/// Any `body` in the middle of a dimmed screen; if `closable`, a touch beside it closes the popup.
Node Modal(Node body, bool closable = true);
/// A small panel that `PlaceTooltip` puts beside something; a touch anywhere closes the popup.
Node Tooltip(Node content);
/// Moves a tooltip's `body` above `target`, or below it, and keeps it on the screen.
void PlaceTooltip(Widget& body, const Rect& target);

// Parts.

/// The lighter top of a `FullPage` or `FullScreen`; it runs up behind the player bar.
Node PageHeadFrame(std::vector<Node> children);
template <std::same_as<Node>... Nodes>
Node PageHead(Nodes... children)
{
    return PageHeadFrame({children...});
}
/// The rest of a page: a column with margins that takes the room left.
template <std::same_as<Node>... Nodes>
Node PageBody(Nodes... children)
{
    return Column({.grow = 1, .pad = {theme::Margin, theme::Gap}, .gap = theme::Gap}, children...);
}

/// Runs `OnClick_Close` of the popup it is in.
Node CloseButton();
Node IconButton(const ButtonStyle& style, std::string_view spriteId, Handler onClick);
/// Steps through the orders of a list; `order` names the current one.
Node SortButton(const Slot<ui::Label>& order, Handler onClick);
/// A sprite on a square tile.
Node IconTile(const Slot<ui::Image>& icon, float side = 78);
Node IconTile(std::string_view spriteId, float side = 78);
/// A caption at the left and a value at the right, in a well.
Node ValueRow(Text caption, Node value);
Node Divider();
/// Pinned to its parent's top right corner.
Node RedDot();
/// A small red label.
Node Badge(Text text);
/// Says why a list is empty.
Node EmptyNotice(Text text);
/// Slowly turning light to put behind a reward; it takes no room.
Node Rays(float side, Color color = theme::color::Accent);
/// A cool-down's shade over its parent.
Node Cooldown(const Slot<Wipe>& field, FillMode mode = FillMode::FromTop);

// Controls.

using BarAt = UITabGroup::BarAt;
/// `Tabs(tabGroup, {{Loc("a"), Embed(pageA)}, {Loc("b"), Embed<PageB>(), RedDot()}})`. It grows.
Node Tabs(const Slot<UITabGroup>& field, std::vector<UITabGroup::Entry> entries,
    BarAt barAt = BarAt::Bottom);
/// Position 0 is off and 1 is on. The handler moves it: `field->OnClick_Activate(code)`.
Node Switch(const Slot<UISlideButton>& field, Handler onClick);
Node Slider(const Slot<ui::Slider>& field, Handler onChange);
/// The handler runs once the box has flipped.
Node CheckBox(const Slot<ui::CheckBox>& field, Text caption, Handler onClick = {});
Node DropDown(
    const Slot<UIDropDown>& field, std::vector<Text> options, std::function<void(int)> onSelect);
Node Accordion(const Slot<ui::Button>& toggle, Node heading, Node content);
Node TextInput(const Slot<ui::TextInput>& field, Text placeholder, Handler onEndEdit = {});

} // namespace ui::nodes
