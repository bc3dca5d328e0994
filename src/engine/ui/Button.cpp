/*
 * Turns touches into press, release and click events, with an optional step that repeats while the
 * button is held, and builds a check box on the click. Pointer down sets a pressed flag, which
 * drives the sinking or shrinking, keeps the hold routine going and lets a release count only
 * once. Disabling the button ends a press the same way, without a click.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"

namespace ui {

namespace {

constexpr float SmallestTouchTarget = 56;

Routine WaitRealTime(float seconds)
{
    co_await WaitForSecondsRealtime(seconds);
}

} // namespace

Button::Button(const ButtonStyle& style) : style(style)
{
    box.style = style.face;
    box.minSize = style.minSize;
    // Content sits in the middle of a raised face, and fills a flat one.
    box.align = style.face.lipHeight > 0 ? Align::Center : Align::Auto;
}

void Button::SetButtonStyle(const ButtonStyle& value)
{
    style = value;
    SetState(isActive);
}

void Button::SetState(bool active)
{
    isActive = active;
    // The box keeps its own padding, whichever face is swapped in.
    const Insets pad = box.style.pad;
    box.style = active ? style.face : style.greyFace;
    box.style.pad = pad;
}

void Button::SetText(Text text)
{
    if (Label* label = GetObject().GetComponentInChildren<Label>())
        label->SetText(std::move(text));
}

void Button::SetHold(std::function<bool()> step, const HoldRule& rule)
{
    holdStep = std::move(step);
    holdRule = rule;
}

std::string Button::ShownText() const
{
    std::string joined;
    for (const Label* label : GetObject().GetComponentsInChildren<Label>())
        if (const std::string text = label->ShownText(); label->IsActive() && !text.empty())
            joined += (joined.empty() ? "" : " ") + text;
    return joined;
}

float Button::Sunk() const
{
    return isPressed ? box.style.lipHeight * 0.75f : 0;
}

Vec2 Button::ContentShift() const
{
    return {0, Sunk()};
}

float Button::PressScale() const
{
    if (!isPressed || box.style.lipHeight > 0)
        return 1;
    const float shrinkage = 8;
    // The longer side loses 8 units, so 160 by 60 scales to 0.95. Sides under 64 count as 64,
    // which keeps the scale at 0.875 or more.
    return 1 - shrinkage / std::max({Frame().w, Frame().h, 8 * shrinkage});
}

void Button::Paint(Painter& painter) const
{
    box.style.Paint(painter, LocalRect(), Sunk());
}

Rect Button::TouchArea() const
{
    return Rect::FromCenter(LocalRect().Center(),
        {std::max(Frame().w, SmallestTouchTarget), std::max(Frame().h, SmallestTouchTarget)});
}

void Button::OnPointerDown(Vec2 /*point*/)
{
    isPressed = true;
    onPress.Emit();
    // A press handler may already have ended the press, for instance by disabling the button, so
    // the flag is read again.
    if (holdStep && isPressed)
        hold = StartRoutine(CoHold());
}

void Button::OnPointerUp(bool clicked)
{
    if (!std::exchange(isPressed, false))
        return;
    hold.Stop();
    onRelease.Emit();
    if (clicked)
        onClick.Emit();
}

Routine Button::CoHold()
{
    const auto wait = holdRule.wait ? holdRule.wait : WaitRealTime;
    if (!holdStep())
        co_return;
    co_await wait(holdRule.delay);
    float interval = holdRule.interval;
    // The delay is not counted: with an interval of 0.25 and `fastAfter` at 0.75, the third repeat
    // is the first to be followed by the fast interval.
    for (float elapsed = interval; isPressed; elapsed += interval) {
        if (holdRule.fastAfter > 0 && elapsed >= holdRule.fastAfter)
            interval = holdRule.fastInterval;
        if (!holdStep())
            break;
        co_await wait(interval);
    }
}

void CheckBox::Build()
{
    onClick.Subscribe(this, [this] {
        // The state flips before the event, so handlers already read the new one.
        SetChecked(!checked);
        onChange.Emit(checked);
    });
}

void CheckBox::SetChecked(bool value)
{
    checked = value;
    if (mark)
        mark->SetActive(value);
}

} // namespace ui
