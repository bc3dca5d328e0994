#include "screens/main/notices/UICombatPowerPopup.h"
#include "support/SignedInPlayer.h"
#include "support/UiTest.h"

namespace {

using Notices = SignedInPlayer;

/// Where each combat-power toast in sight stands, oldest first.
std::vector<Rect> PowerToasts()
{
    std::vector<Rect> toasts;
    for (const ui::ListedWidget& listed : ui::ListWidgets())
        if (listed.path.ends_with("UICombatPowerPopup/bg"))
            toasts.push_back(listed.widget->CanvasRect());
    return toasts;
}

TEST_F(Notices, PowerToastsOfAHeldButtonLieOnOneAnother)
{
    // As a held level-up does: a step every tenth of a second, each toast living 1.6 s.
    for (int step = 0; step < 6; ++step) {
        UICombatPowerPopup::Open(BigInt(12));
        World::Current().Run(0.1);
    }
    const std::vector<Rect> toasts = PowerToasts();
    ASSERT_GE(toasts.size(), 2u);
    for (const Rect& toast : toasts) {
        EXPECT_NEAR(toast.x, toasts.back().x, 0.5f);
        EXPECT_NEAR(toast.y, toasts.back().y, 0.5f);
    }

    // Once they have gone, the next one finds a place of its own again.
    World::Current().Run(3);
    EXPECT_TRUE(PowerToasts().empty());
    UICombatPowerPopup::Open(BigInt(12));
    World::Current().Run(0.1);
    EXPECT_EQ(PowerToasts().size(), 1u);
}

} // namespace
