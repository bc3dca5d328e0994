/*
 * Follows two kinds of toast through their lives by reading where their backgrounds stand after
 * measured stretches of time. The text toast is a single one that later calls share, while power
 * toasts pile up and each runs out by itself.
 */
#include "core/ui/Kit.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/ui/Landmarks.h"
#include "screens/main/notices/UICombatPowerPopup.h"
#include "support/SignedInPlayer.h"
#include "support/UiTest.h"
#include "widgets/UINotiPopup.h"

namespace {

using namespace ui::nodes;
using Notices = SignedInPlayer;

/// Where each widget in sight whose path ends so stands, oldest first.
std::vector<Rect> Shown(std::string_view pathEnd)
{
    std::vector<Rect> found;
    for (const ui::ListedWidget& listed : ui::ListWidgets())
        if (listed.path.ends_with(pathEnd))
            found.push_back(listed.widget->CanvasRect());
    return found;
}

/// A title across the middle of the screen, where the toasts stand.
class Headings : public ui::View {
protected:
    Node Layout() override
    {
        return Column({.gap = 60}, Label("Stage 27", theme::Display), Label("42/60", theme::Title),
            Label("Stage 28", theme::Display), Label("12.48A", theme::Title),
            Label("Stage 29", theme::Display))
            .At(Anchor::Center);
    }
};

TEST_F(Notices, TheTextToastStandsWhereItsPositionPutsItAndRises)
{
    using enum UINotiPopup::PositionType;
    UIManager::Instance().CreateSceneUI<Headings>();
    // Heights are above the middle, so Bottom's -100 lies below it. The 7 is none of the three
    // named positions and is expected at 200.
    const struct {
        UINotiPopup::PositionType position;
        float aboveMiddle;
    } cases[] = {{Top, 550}, {Middle, 250}, {Bottom, -100}, {static_cast<decltype(Top)>(7), 200}};
    for (const auto& [position, aboveMiddle] : cases) {
        SCOPED_TRACE(aboveMiddle);
        UINotiPopup& toast = UINotiPopup::Open("First", position);
        // While a toast is open, another call returns the same one and changes neither its text
        // nor its place.
        EXPECT_EQ(&UINotiPopup::Open("Second", Top), &toast);
        EXPECT_EQ(toast.GetNotiText(), "First");
        World::Current().Run(0.5);
        const float middle = CanvasSize::Height / 2 - aboveMiddle;
        EXPECT_NEAR(Shown("UINotiPopup/bg").at(0).Center().y, middle, 0.5f);
        World::Current().Run(1);
        EXPECT_NEAR(Shown("UINotiPopup/bg").at(0).Center().y, middle - 45, 1.5f);
        // At 2.1 s the toast is gone, so the next case opens a fresh one.
        World::Current().Run(0.6);
        EXPECT_TRUE(Shown("UINotiPopup/bg").empty());
    }
}

TEST_F(Notices, EveryPowerToastOfAHeldButtonShows)
{
    // As a held level-up does: a step every tenth of a second, each toast living 1.6 s. None
    // closes another, and the newest stands over the older ones.
    UICombatPowerPopup::Open(BigInt(12));
    const Rect first = Shown("UICombatPowerPopup/bg").back();
    for (int step = 0; step < 5; ++step) {
        World::Current().Run(0.1);
        UICombatPowerPopup::Open(BigInt(12));
    }
    World::Current().Run(0.05);
    const std::vector<Rect> toasts = Shown("UICombatPowerPopup/bg");
    ASSERT_EQ(toasts.size(), 6u);
    EXPECT_NEAR(toasts.back().x, first.x, 0.5f);
    EXPECT_NEAR(toasts.back().y, first.y, 0.5f);
    EXPECT_EQ(ui::FindHiddenLandmarks(), std::vector<std::string>{});

    // Each leaves in its own time.
    const auto open = [] {
        const auto popups = UIManager::Instance().GetPopupContainer().GetAllPopup();
        return std::ranges::count_if(popups, [](const Ref<BasePopup>& popup) {
            return dynamic_cast<UICombatPowerPopup*>(popup.Get()) && !popup->IsClosing();
        });
    };
    // Now 1.65 s after the first toast, which has had its 1.6 s, while the last one opened at 0.5
    // s and stays until 2.1 s. Two seconds later all are gone.
    World::Current().Run(1.1);
    EXPECT_GT(open(), 0);
    EXPECT_LT(open(), 6);
    World::Current().Run(2);
    EXPECT_EQ(open(), 0);
}

} // namespace
