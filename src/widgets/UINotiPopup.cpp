/*
 * Shows a short message that holds its place, then rises, fades and closes itself. `Open` sets the
 * text and the position before it calls `Active`, because the animation starts from
 * `destPosition`.
 */
#include "widgets/UINotiPopup.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

namespace {

constexpr float HoldSeconds = 0.6f;
constexpr float FadeSeconds = 1;
constexpr float Rise = 50;

/// Canvas units above the middle of the screen.
float HeightOf(UINotiPopup::PositionType position)
{
    switch (position) {
    case UINotiPopup::PositionType::Top:
        return 550;
    case UINotiPopup::PositionType::Middle:
        return 250;
    case UINotiPopup::PositionType::Bottom:
        return -100;
    }
    // Reached only by a value that is none of the enumerators.
    return 200;
}

} // namespace

UINotiPopup& UINotiPopup::Open(const std::string& text, PositionType position)
{
    if (auto* showing = UIManager::Instance().FindOpenPopup<UINotiPopup>())
        return *showing;
    auto& toast = UIManager::Instance().CreatePopupLastSibling<UINotiPopup>();
    toast.SetText(text).SetPosition(position).Active();
    return toast;
}

Node UINotiPopup::Layout()
{
    return Row({.style = theme::Toast, .pad = {32, 18}, .justify = Justify::Center},
        Label(noti, theme::Body.Sized(26).Centered()))
        .MinSize(360, 0)
        .MaxWidth(640)
        .At(Anchor::Center)
        .Floating()
        .InGivenPlace()
        .As(bg);
}

UINotiPopup& UINotiPopup::SetText(const std::string& text)
{
    noti->SetText(text);
    return *this;
}

std::string UINotiPopup::GetNotiText() const
{
    return noti->GetText();
}

UINotiPopup& UINotiPopup::SetPosition(PositionType position)
{
    // Offsets grow downwards, so the height is negated: `Middle` gives {0, -250}, above the
    // centre.
    destPosition = {0, -HeightOf(position)};
    bg->SetOffset(destPosition);
    return *this;
}

void UINotiPopup::Active()
{
    BasePopup::Active();
    // At progress 0.5 the toast is 25 units above its place and half transparent.
    const auto show = [this](float progress) {
        bg->SetOffset(destPosition - Vec2{0, Rise * progress});
        bg->alpha = 1 - progress;
    };
    // Puts a replayed toast back in place at full opacity before the hold begins.
    show(0);
    // An earlier run left going would close the toast in the middle of the new one.
    fade.Kill();
    fade = Tween::To(this, 0.f, 1.f, FadeSeconds, show)
               .SetDelay(HoldSeconds)
               .SetEase(Ease::Linear)
               .SetUnscaled()
               .OnComplete([this] { Close(); });
}
