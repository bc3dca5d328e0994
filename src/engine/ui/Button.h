#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

namespace ui {

/// Anything that can be pressed. A face with a lip sinks under the finger; any other shrinks.
class Button : public Widget {
public:
    explicit Button(const ButtonStyle& style);

    void SetButtonStyle(const ButtonStyle& value);
    /// False turns it grey. It can still be pressed: the handler decides what that does.
    void SetState(bool active);
    bool GetActive() const { return isActive; }
    /// Sets its first label.
    void SetText(Text text);

    /// See `Node::OnHold`.
    void SetHold(std::function<bool()> step, const HoldRule& rule);

    void OnDisable() override { OnPointerUp(false); }
    std::string ShownText() const override;
    bool TakesTouch() const override { return true; }
    bool IsOpaque() const override { return style.face.HasFill() || Widget::IsOpaque(); }

    Signal<> onPress;
    Signal<> onRelease; ///< before the click, and also when the press is taken away
    Signal<> onClick;

protected:
    Vec2 ContentShift() const override;
    void Paint(Painter& painter) const override;
    float PressScale() const override;
    Rect TouchArea() const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(bool clicked) override;

private:
    Routine CoHold();
    float Sunk() const;

    ButtonStyle style;
    bool isActive = true;
    bool isPressed = false;
    std::function<bool()> holdStep;
    HoldRule holdRule;
    RoutineHandle hold;
};

/// A button that shows its `mark` while it is checked, and flips when clicked.
class CheckBox : public Button {
public:
    using Button::Button;

    bool IsChecked() const { return checked; }
    /// Raises no event.
    void SetChecked(bool value);

    Ref<Widget> mark;
    Signal<bool> onChange;

protected:
    void Build() override;

private:
    bool checked = false;
};

} // namespace ui
