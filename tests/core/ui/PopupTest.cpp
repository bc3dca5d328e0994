/*
 * Tests popups from opening to closing: what they hide, who gets Escape and touches, how alerts
 * are reused and how the fade curtain blocks input. The Probe popup writes its calls into a string
 * owned by the test, and the order of the words is what most checks compare. Opening and closing
 * are animated, so tests run the world for 0.3 seconds where a popup has to be at rest or gone.
 * The last test draws the showcase popups to picture files.
 */
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIFade.h"
#include "engine/graphics/Display.h"
#include "engine/ui/Audit.h"
#include "support/ShowcasePopups.h"
#include "support/UiTest.h"

using namespace showcase;
using namespace Finger;

namespace {

using PopupTest = UiTest;

// A popup that reports its calls. The string must outlive it, and a test that brings focus back,
// removes the popup or presses its button has to supply one.
class Probe : public BasePopup {
public:
    explicit Probe(std::string* log = nullptr, bool framed = true) : log(log), framed(framed) {}

    void RefreshFocus() override { *log += "focus "; }
    void Deactive() override { *log += "gone "; }
    // Skipping the base call is how a popup refuses to close.
    void Close() override
    {
        if (!refuses)
            BasePopup::Close();
    }

    bool refuses = false;

protected:
    // Without a frame the layout is an empty node, which makes the popup a toast: it has no body,
    // so closing needs no animation.
    Node Layout() override
    {
        return framed ? Dialog("Probe", Button(theme::Yellow, "Go", UI_CLICK(OnClick_Go))) : Node{};
    }

private:
    void OnClick_Go() { *log += "go "; }

    std::string* log;
    bool framed;
};

TEST_F(PopupTest, APopupThatHidAnotherBringsItBack)
{
    std::string log;
    auto& lower = UIManager::Instance().CreatePopup<Probe>(true, &log);
    // Open returns the popup of this type that is already there, so no second Probe is built.
    EXPECT_EQ(&UIManager::Open<Probe>(), &lower);
    world.Run(0.3);
    UIManager::Open<ControlsDialog>(false);
    EXPECT_FALSE(lower.IsActive());

    // Popups must still close and come back while the game's clock stands still.
    world.clock.SetTimeScale(0);
    Tap("ControlsDialog/Close");
    EXPECT_TRUE(lower.IsActive() && lower.IsAnimating());
    EXPECT_EQ(log, "focus ");
    EXPECT_EQ(PopupCount(), 1u);
}

TEST_F(PopupTest, AClosingPopupTakesNoInputAndClosesOnce)
{
    std::string log;
    // A Ref, because the popup is destroyed during the test and must be seen to be gone.
    const Ref popup = UIManager::Instance().CreatePopup<Probe>(true, &log);
    world.Run(0.3);
    const Vec2 button = Reach("Probe/Go");
    // The press begins before the popup closes and is let go after it, so neither this press nor
    // the click that follows may reach the button.
    Send(InputEvent::Type::PointerDown, button);
    popup->Close();
    Send(InputEvent::Type::PointerUp, button);
    Click(button);
    popup->Close();
    // A closing popup can still be found until its animation has ended.
    EXPECT_EQ(UIManager::Instance().FindPopup<Probe>(), popup.Get());
    world.Run(0.3);
    EXPECT_EQ(log, "gone ");
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, EscapePassesOverToastsAndMayBeRefused)
{
    std::string log;
    auto& dialog = UIManager::Instance().CreatePopup<Probe>(true, &log);
    // The toast stands above the dialog, yet Escape has to pass it over and reach the dialog.
    const Ref toast = UIManager::Instance().CreatePopupLastSibling<Probe>(true, &log, false);
    dialog.refuses = true;
    Press(Key::Escape);
    dialog.refuses = false;
    UIManager::Instance().ActivateLoading();
    Press(Key::Escape);
    world.Run(0.3);
    // While the loading screen shows, Escape closes nothing and the button cannot be touched, even
    // though the dialog no longer refuses.
    EXPECT_FALSE(dialog.IsClosing() || ui::TouchPoint(Find("Probe/Go")));

    UIManager::Instance().DeactiveLoading();
    Press(Key::Escape);
    EXPECT_TRUE(dialog.IsClosing() && toast);
    toast->Close();
    EXPECT_FALSE(toast) << "a popup without a body closes at once";
}

TEST_F(PopupTest, TheMenuStaysAboveWindowsAndBelowDialogs)
{
    UIManager::Instance().CreateSceneUI<Sandbox>(
        ui::Layer::Menu, Button(theme::Blue, "Menu").At(Anchor::Bottom));
    UIManager::Open<PartyWindow>();
    world.Run(0.3);
    // The window is open, yet the menu button still takes touches; only the dialog opened next
    // covers it.
    EXPECT_TRUE(ui::TouchPoint(Find("Sandbox/Button")));
    UIManager::Open<ControlsDialog>();
    world.Run(0.3);
    EXPECT_FALSE(ui::TouchPoint(Find("Sandbox/Button")));
}

TEST_F(PopupTest, AReusedAlertForgetsItsActionsAndOneOpenedByAnActionSurvives)
{
    std::string log;
    auto& first = UIAlertPopup::Open().SetCancelAction([&] { log += "stale "; });
    // Opening the alert again returns the same popup with its actions cleared, so the cancel tap
    // below logs nothing.
    EXPECT_EQ(&UIAlertPopup::Open(), &first);
    Tap("UIAlertPopup/cancelButton");
    EXPECT_EQ(PopupCount(), 0u);

    // The confirm action opens the same alert anew while the first one is being confirmed. Closing
    // must not take the new alert along or wipe its action.
    UIAlertPopup::Open().SetConfirmAction([&] {
        UIAlertPopup::Open().SetText("", "Second", "").DeactiveCancleButton().SetConfirmAction([&] {
            log += "second";
        });
    });
    Tap("UIAlertPopup/Confirm");
    EXPECT_EQ(Read("UIAlertPopup/mainText"), "Second");
    // The second alert has no cancel button, so Escape counts as confirming.
    Press(Key::Escape);
    EXPECT_EQ(log, "second");
}

TEST_F(PopupTest, QueuedOpenersRunOneAtATimeLastFirst)
{
    std::string log;
    UIManager& manager = UIManager::Instance();
    // The openers form a stack, so the last one runs first. The empty entry uses up a turn, as
    // does a call on the empty stack: "b." then "." then "a." then ".".
    manager.popupStack.emplace([&] { log += 'a'; });
    manager.popupStack.emplace();
    manager.popupStack.emplace([&] { log += 'b'; });
    for (int i = 0; i < 4; ++i, log += '.')
        manager.OpenNextPopup();
    EXPECT_EQ(log, "b..a..");
}

TEST_F(PopupTest, AScreenIsFoundOnceItHasBeenSeenAndGoesWithItsScene)
{
    Sandbox& screen = Show({});
    screen.SetActive(false);
    // A screen hidden before it was first seen is not found. Once seen, it is found even while
    // hidden.
    EXPECT_EQ(UIManager::Instance().GetUI<Sandbox>(), nullptr);
    screen.SetActive(true);
    EXPECT_EQ(UIManager::Instance().GetUI<Sandbox>(), &screen);
    screen.SetActive(false);
    EXPECT_EQ(UIManager::Instance().GetUI<Sandbox>(), &screen);

    UIManager::Open<ControlsDialog>();
    // Puts the focus into a text field, so the scene is torn down in the middle of an edit.
    Tap("ControlsDialog/nickname");
    World::SceneRoot().DestroyChildren();
    world.Settle();
    EXPECT_EQ(UIManager::Instance().GetUI<Sandbox>(), nullptr);
    EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(PopupTest, TheCurtainStopsTouchesWhileItShows)
{
    std::string log;
    // There is no curtain yet, so this call does nothing and its callback is dropped.
    UIFade::FadeIn([&] { log += "never "; });
    Show(Button(theme::Blue, "Go").At(Anchor::Center));
    UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade).initEvent = [&] {
        log += "init ";
    };
    const auto reachable = [] { return ui::TouchPoint(Find("Sandbox/Button")).has_value(); };
    // A new curtain opens by itself in about 2 seconds: touches are stopped at 1.9 and pass at
    // 2.1.
    world.Run(1.9);
    EXPECT_FALSE(reachable());
    world.Run(0.2);
    EXPECT_TRUE(reachable());

    UIFade::FadeOut([&] { log += "out "; });
    world.Run(0.5);
    // Starts while the fade-out is still under way. Both callbacks run, in the order they were
    // asked for.
    UIFade::FadeIn([&] { log += "in"; });
    world.Run(1.1);
    EXPECT_FALSE(reachable());
    EXPECT_EQ(log, "init out in");
}

/// A change of stage covers the windows and popups that are open too, and they take no touch
/// from its fade-in until its fade-out has ended.
TEST_F(PopupTest, TheStagesCurtainTakesTheTouchesOfOpenPopups)
{
    UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade);
    // Waits for the curtain's own opening to end, so that it does not disturb the checks below.
    world.Run(2.1);
    std::string log;
    UIManager::Instance().CreatePopup<Probe>(true, &log);
    world.Run(0.3);
    const auto reachable = [] { return ui::TouchPoint(Find("Probe/Go")).has_value(); };
    ASSERT_TRUE(reachable());

    bool dark = false;
    // FadeIn brings the darkness in, and FadeOut takes it away again.
    UIFade::FadeIn([&] { dark = true; });
    world.Run(0.1);
    EXPECT_FALSE(reachable());
    world.Run(1);
    ASSERT_TRUE(dark);
    EXPECT_FALSE(reachable());
    UIFade::FadeOut();
    world.Run(0.9);
    EXPECT_FALSE(reachable());
    world.Run(0.2);
    EXPECT_TRUE(reachable());
}

/// Leaves its pictures in the temporary folder, to be looked at.
TEST_F(PopupTest, TheShowcaseDrawsWithoutFaults)
{
    Display display({.offscreen = true});
    // Waits for the opening animation, requires an audit without faults and saves the picture
    // under the popup's class name.
    const auto shoot = [&](BasePopup& popup) {
        world.Run(0.3);
        const std::string name = ui::ClassName(popup);
        EXPECT_EQ(ui::Audit(), std::vector<std::string>{}) << name;
        display.Capture([](Painter& painter) { ui::Canvas::Current().Draw(painter); })
            .SavePng(testing::TempDir() + "lanternhold_" + name + ".png");
    };
    shoot(UIManager::Open<GrowthSheet>());
    auto& party = UIManager::Open<PartyWindow>(false);
    party.tabGroup->Initialize(0);
    shoot(party);

    auto& hint = UIManager::Open<Hint>();
    // The target ends at 710 on a canvas 720 wide, so a hint that is any wider than the space
    // there has to be pushed back inside.
    PlaceTooltip(*hint.body, {660, 700, 50, 50});
    shoot(hint);
    EXPECT_LE(hint.body->CanvasRect().Right(), 720);
    hint.Close();

    auto& controls = UIManager::Open<ControlsDialog>();
    // Opens the folded part, ticks the box and unfolds the list, so the picture shows the dialog
    // at its fullest.
    Tap("ControlsDialog/OpenClose");
    Tap("ControlsDialog/repeat");
    controls.language->SetOpen(true);
    shoot(controls);
    controls.Close();
    shoot(UIAlertPopup::Open().SetText(
        "Leave the dungeon?", "The key is not spent, and nothing is won.", "Leave", "Stay"));
}

} // namespace
