/*
 * Composes the small controls of the interface from nodes and theme styles. A Slot parameter gives
 * the caller access to the built widget, either passed on to the inner node or bound through
 * Do(field.bind). Handlers are attached as the widget is built, and the larger controls, such as
 * tabs and drop-downs, are views of their own that are embedded here.
 */
#include "core/ui/Kit.h"

#include "core/sound/SoundManager.h"
#include "core/text/Localization.h"
#include "core/ui/UIAccordion.h"
#include "core/ui/UIDropDown.h"
#include "core/ui/UISlideButton.h"

// BasePopup::OnClick_Close calls this itself, so closing by Escape sounds the same as the button.
void PlayClickSound()
{
    SoundManager::Instance().PlayOneShot("UI_button_main");
}

namespace ui::nodes {

namespace {

Node OnTile(Node picture, float side)
{
    // The padding is an eighth of the side: a tile of 96 has 12 all round and leaves 72 for the
    // picture.
    return Stack(
        {.style = theme::Tile, .width = side, .height = side, .pad = side / 8}, std::move(picture));
}

/// Subscribes the handler to one of a `T`'s signals.
template <class T>
Node Notifying(const Node& node, Signal<> T::* signal, Handler handler)
{
    // An empty handler subscribes nothing, so the signal never calls an empty function. The lambda
    // keeps its action and subscribes a copy, so it can run for more than one widget.
    return node.With<T>([signal, action = std::move(handler.action)](T& widget) {
        if (action)
            (widget.*signal).Subscribe(&widget, action);
    });
}

} // namespace

Text Loc(std::string key)
{
    // Holds the key rather than the translation, so the lookup happens when the text is evaluated
    // and not when the layout is described.
    return Text([key = std::move(key)] { return Utility::ToText(key); });
}

Node IconButton(const ButtonStyle& style, std::string_view spriteId, Handler onClick)
{
    // The lip takes room at the bottom, half of it from extra height. With a lip of 8 the button
    // is 68 high and the bottom padding 19, which leaves the picture 40 by 38.
    return Button(style, Image(spriteId), std::move(onClick))
        .Size(64, 64 + style.face.lipHeight / 2)
        .Aligned(Align::Stretch)
        .Pad({12, 11, 12, 11 + style.face.lipHeight});
}

Node SortButton(const Slot<ui::Label>& order, Handler onClick)
{
    const ButtonStyle style = theme::Blue.Small();
    return Button(style,
        Row({.gap = 6, .justify = Justify::Center}, Image("UI/sort").Size(28),
            Label(order, style.text)),
        std::move(onClick))
        .Width(168);
}

Node IconTile(const Slot<ui::Image>& icon, float side)
{
    return OnTile(Image(icon), side);
}

Node IconTile(std::string_view spriteId, float side)
{
    return OnTile(Image(spriteId), side);
}

Node ValueRow(Text caption, Node value)
{
    // The caption takes the spare width, which pushes the value to the far end.
    return Row({.style = theme::Well, .pad = {20, 10}, .gap = theme::Gap},
        Label(std::move(caption), theme::Value).Grow(), std::move(value))
        .MinSize(0, 60);
}

Node Divider()
{
    return Stack({.style = theme::Rule, .height = 3}).Untouchable();
}

Node RedDot()
{
    // Sticks out 5 beyond the corner of its parent in both directions.
    return Image("UI/red_dot").At(Anchor::TopRight, {5, -5});
}

Node Badge(Text text)
{
    return Stack({.style = theme::Tag}, Label(std::move(text), theme::Small)).Untouchable();
}

Node EmptyNotice(Text text)
{
    // Grows into the room left in its parent, so the picture and text are centred there.
    return Column(
        {.grow = 1, .pad = 32, .gap = 16, .align = Align::Center, .justify = Justify::Center},
        Image("UI/search").Size(72).Alpha(0.5f), Label(std::move(text), theme::Muted.Sized(24)));
}

Node Rays(float side, Color color)
{
    // Added as light, and reddening toward the tips: thin yellow over blue would turn olive.
    return Image("UI/rays")
        .Size(side)
        .At(Anchor::Center)
        .Tint(color)
        .Animated(Motion::Turn)
        .With<ui::Image>([](ui::Image& rays) { rays.look.additive = true; });
}

Node Cooldown(const Slot<Wipe>& field, FillMode mode)
{
    return Node::Of<Wipe>(theme::Dim.top.WithAlpha(0.45f), theme::Radius, mode)
        .Fill()
        .Do(field.bind);
}

Node Tabs(const Slot<UITabGroup>& field, std::vector<UITabGroup::Entry> entries, BarAt barAt)
{
    // One entry with a page is enough to make the group take the spare room; bare tabs don't grow.
    // This must be read before the entries are moved away below.
    const bool hasPages = std::ranges::any_of(
        entries, [](const UITabGroup::Entry& entry) { return static_cast<bool>(entry.page); });
    return Embed<UITabGroup>(std::move(entries), barAt).Grow(hasPages ? 1 : 0).Do(field.bind);
}

Node Switch(const Slot<UISlideButton>& field, Handler onClick)
{
    // The order sets the positions: off is first and on is second.
    const std::vector<UISlideButton::Tab> positions{
        {theme::Gray.face, Loc("ui_switch_off")}, {theme::Green.face, Loc("ui_switch_on")}};
    return Button(theme::Bare, Embed<UISlideButton>(positions).Do(field.bind), std::move(onClick));
}

Node Slider(const Slot<ui::Slider>& field, Handler onChange)
{
    BarStyle bar = theme::BlueBar;
    bar.height = 22;
    return Notifying(
        Node::Of<ui::Slider>(bar, theme::Yellow.face), &ui::Slider::onChange, std::move(onChange))
        .Do(field.bind);
}

Node CheckBox(const Slot<ui::CheckBox>& field, Text caption, Handler onClick)
{
    Style square = theme::Trough;
    square.radius = 12;
    square.rim = theme::Rule.top;
    // Starts hidden and hands itself to the check box, which owns showing it from then on.
    const Node mark =
        Image("UI/check").Named("mark").At(Anchor::Center, {2, -2}).Hidden().Do([](Widget& image) {
            // The lookup isn't tested for null because the mark is placed inside the CheckBox
            // built below.
            image.GetObject().GetComponentInParent<ui::CheckBox>()->mark = image;
        });
    return Node::Of<ui::CheckBox>(theme::Bare)
        .Children(
            {Row({.gap = theme::Gap}, Stack({.style = square, .width = 48, .height = 48}, mark),
                Label(std::move(caption), theme::Value))})
        .OnClick(std::move(onClick))
        .Do(field.bind);
}

Node DropDown(
    const Slot<UIDropDown>& field, std::vector<Text> options, std::function<void(int)> onSelect)
{
    return Embed<UIDropDown>(std::move(options))
        .With<UIDropDown>([onSelect = std::move(onSelect)](UIDropDown& dropDown) {
            // As in Notifying, an empty function is left out, so onSelect may be omitted.
            if (onSelect)
                dropDown.onSelect.Subscribe(&dropDown, onSelect);
        })
        .Do(field.bind);
}

Node Accordion(const Slot<ui::Button>& toggle, Node heading, Node content)
{
    return Embed<UIAccordion>(toggle, std::move(heading), std::move(content));
}

Node TextInput(const Slot<ui::TextInput>& field, Text placeholder, Handler onEndEdit)
{
    Style trough = theme::Trough;
    trough.rim = theme::Rule.top;
    // Going through Notifying lets a caller pass no handler.
    return Notifying(Node::Of<ui::TextInput>(theme::Heading, std::move(placeholder)),
        &ui::TextInput::onEndEdit, std::move(onEndEdit))
        .Styled(trough)
        .Pad({22, 18})
        .Do(field.bind);
}

} // namespace ui::nodes
