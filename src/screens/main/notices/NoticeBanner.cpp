#include "screens/main/notices/NoticeBanner.h"

#include "battle/popups/UIBossAppearPopup.h"
#include "battle/popups/UIDepeatPopup.h"
#include "core/system/Fixed.h"
#include "core/ui/KeepClear.h"
#include "core/ui/Kit.h"
#include "core/ui/UIFade.h"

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

bool NoticeBanner::IsHeldBack()
{
    UIManager& manager = UIManager::Instance();
    // While the battle tells of a boss or a defeat, its band and its popup have the window.
    if (manager.FindOpenPopup<UIDepeatPopup>() || manager.FindOpenPopup<UIBossAppearPopup>())
        return true;
    const UIFade* curtain = manager.GetUI<UIFade>();
    return curtain && curtain->IsCovering();
}

void NoticeBanner::OnEnable()
{
    BasePopup::OnEnable();
    // Started here, since a window that opens over it hides it and so ends the routine.
    StartRoutine(CoClose());
}

void NoticeBanner::Close()
{
    if (!waiting)
        BasePopup::Close();
}

Routine NoticeBanner::CoShow()
{
    co_await Fixed::FixedWaitForSeconds(ShowSeconds);
}

Routine NoticeBanner::CoClose()
{
    if (body) {
        body->SetActive(false);
        waiting = true;
        while (IsHeldBack())
            co_await NextFrame();
        waiting = false;
        body->SetActive(true);
        body->SetOffset(ClearOffset(*body, {}));
        KeepClear(*body);
    }
    co_await CoShow();
    Close();
}
