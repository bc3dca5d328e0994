#include "screens/main/notices/NoticeBanner.h"

#include "core/system/Fixed.h"
#include "core/ui/KeepClear.h"
#include "core/ui/Kit.h"
#include "engine/scene/Clock.h"

using namespace ui::nodes;

Node NoticeBanner::Banner(float top, std::string_view icon, ui::Text heading, Node line)
{
    ui::Style panel = theme::Panel;
    panel.rim = theme::color::Accent;
    return Row({.style = panel, .height = 116, .pad = {24, 8, 32, 8}, .gap = 20},
        Stack(Rays(220), Image(icon).Size(80).Animated(Motion::Pulse)),
        Column({.grow = 1, .align = Align::Center},
            Label(std::move(heading), theme::Display.Sized(38)), std::move(line)))
        .Width(500)
        .At(Anchor::Top, {0, top})
        .Floating()
        .Named("banner")
        .Do([this](ui::Widget& banner) { body = banner; });
}

void NoticeBanner::OnEnable()
{
    BasePopup::OnEnable();
    const double now = Clock::Current().Time();
    if (!openedAt) {
        openedAt = now;
        if (body) {
            body->SetOffset(ClearOffset(*body, {}));
            KeepClear(*body);
        }
    }
    // Started here, since a window that opens over it hides it and so ends the routine; its time
    // goes on meanwhile.
    const auto shown = static_cast<float>(now - *openedAt);
    hiddenClose.Kill();
    StartRoutine(CoClose(std::max(ShowSeconds - shown, 0.f)));
}

void NoticeBanner::OnDisable()
{
    BasePopup::OnDisable();
    if (!openedAt || IsClosing() || IsDestroyed())
        return;
    // Hidden, it still leaves at the end of its time, so that the next one queued behind it
    // comes then.
    const auto shown = static_cast<float>(Clock::Current().Time() - *openedAt);
    hiddenClose =
        Tween::Delay(this, std::max(ShowSeconds - shown, 0.f), [this] { Close(); }).SetUnscaled();
}

Routine NoticeBanner::CoShow(float seconds)
{
    co_await Fixed::FixedWaitForSeconds(seconds);
}

Routine NoticeBanner::CoClose(float seconds)
{
    co_await CoShow(seconds);
    Close();
}
