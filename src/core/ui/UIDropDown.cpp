/*
 * Shows the chosen option on a button and unfolds a list below or above it. `Layout` creates the
 * list and an invisible button behind it, both hidden; `SetOpen` shows or hides them together. A
 * press on an entry stores the value, closes the list and then tells the listeners.
 */
#include "core/ui/UIDropDown.h"

#include "core/ui/Kit.h"
#include "engine/graphics/CanvasSize.h"

using namespace ui::nodes;

Node UIDropDown::Layout()
{
    const auto entry = [this](int index) {
        return Button(option, theme::CardButton, options[static_cast<std::size_t>(index)],
            UI_CLICK(OnClick_SelectDropdown, index));
    };
    const Node head = Row({.gap = theme::Gap},
        Label(chosenText, options.empty() ? ui::Text{} : options.front(), theme::Value).Grow(),
        Image("UI/arrow_down").Size(32));

    // The invisible button catches presses beside the list. At twice the canvas size and centred
    // on the control, it reaches a full canvas width and height each way, so it covers the canvas
    // wherever the control stands on it.
    return Stack(
        Button(theme::CardButton, head, UI_CLICK(OnClick_Dropdown)).Pad({18, 12}).MinSize(200, 60),
        Button(theme::Bare, Node{}, [this] { SetOpen(false); })
            .Size(2 * CanvasSize::Width, 2 * CanvasSize::Height)
            .At(Anchor::Center)
            .Raised()
            .Hidden()
            .As(outside),
        Column({.style = theme::Trough, .pad = 8, .gap = 4},
            Each(static_cast<int>(options.size()), entry))
            .Dock(Anchor::Bottom)
            .Raised()
            .Hidden()
            .As(optionList));
}

void UIDropDown::SetValue(int index)
{
    // An index out of range leaves the value and the text as they were.
    if (index < 0 || index >= option.Count())
        return;
    value = index;
    chosenText->SetText(options[static_cast<std::size_t>(index)]);
}

void UIDropDown::SetOpen(bool open)
{
    outside->SetActive(open);
    optionList->SetActive(open);
    if (!open)
        return;
    // Entries are restyled at each opening, so `SetValue` need not touch them.
    for (int i = 0; i < option.Count(); ++i)
        option[i]->SetStyle(i == value ? theme::Selected : theme::Card);
    // It unfolds downward where there is room.
    const bool fitsBelow = CanvasRect().Bottom() + optionList->Size().y < CanvasSize::Height;
    const float side = fitsBelow ? 1 : 0;
    // Pins a point of the control to a point of the list, both centred across. With side 1 the
    // control's bottom meets the list's top; with side 0 its top meets the list's bottom.
    optionList->EditBox().pin = {{0.5f, side}, {0.5f, 1 - side}, {}, true};
}

ui::Widget* UIDropDown::Item(int index)
{
    return optionList->Item(index);
}

void UIDropDown::OnClick_Dropdown()
{
    PlayClickSound();
    SetOpen(true);
}

// The event comes last, so a listener reads the new value from `GetValue` and finds the list
// closed.
void UIDropDown::OnClick_SelectDropdown(int index)
{
    PlayClickSound();
    SetValue(index);
    SetOpen(false);
    onSelect.Emit(index);
}
