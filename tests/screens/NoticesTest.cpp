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

TEST_F(Notices, PowerToastsOfAHeldButtonReadAsOne)
{
    // As a held level-up does: a step every tenth of a second, each toast living 1.6 s.
    // The newest stands where the first did, and the older ones have given way.
    UICombatPowerPopup::Open(BigInt(12));
    const Rect first = PowerToasts().back();
    for (int step = 0; step < 5; ++step) {
        World::Current().Run(0.1);
        UICombatPowerPopup::Open(BigInt(12));
    }
    World::Current().Run(0.1);
    const std::vector<Rect> toasts = PowerToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NEAR(toasts.back().x, first.x, 0.5f);
    EXPECT_NEAR(toasts.back().y, first.y, 0.5f);

    // Once they have gone, the next one finds a place of its own again.
    World::Current().Run(3);
    EXPECT_TRUE(PowerToasts().empty());
    UICombatPowerPopup::Open(BigInt(12));
    World::Current().Run(0.1);
    EXPECT_EQ(PowerToasts().size(), 1u);
}

} // namespace
