/*
 * Acts for the simulated player by turning widget paths into touches on the session. Taps and
 * holds go through Reach, which keeps trying a widget for a few seconds and throws Interruption if
 * it stays out of reach. Time is counted in frames run by the session, so deadlines follow played
 * time and not the wall clock. ReturnToWindow, ReturnTo and ReturnToBattle undo whatever an errand
 * left open, and they throw CommandError when they run out of time.
 */
#include "devtools/playtest/player/Player.h"

#include "core/scene/SceneManager.h"
#include "core/system/GameState.h"
#include "core/ui/UIFade.h"
#include "core/ui/UIManager.h"
#include "devtools/playtest/Arguments.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Touch.h"
#include "engine/ui/WidgetPath.h"

namespace {

/// Long enough for a fade to pass.
constexpr double PatienceSeconds = 4;
// The pause between two looks at something awaited.
constexpr double GlanceSeconds = 0.25;
constexpr double LongestHoldSeconds = 15;
/// A boss's entrance or a victory stops play for less than this.
constexpr double LongestPauseSeconds = 60;
// Drags the night screen's swipe area sideways from its centre.
constexpr Vec2 WakingSwipe{200, 0};

/// In the order of `UIMainMenu::Menu`.
constexpr std::array MenuButtons{"UIMainMenu/CommonGrowth", "UIMainMenu/Hero", "UIMainMenu/Dungeon",
    "UIMainMenu/Inventory", "UIMainMenu/Summon", "UIMainMenu/Shop"};

const char* ButtonOf(UIMainMenu::Menu menu)
{
    // The table has six paths, so at() throws for a value outside 0 to 5. A new menu entry needs
    // its path at the same place.
    return MenuButtons.at(static_cast<std::size_t>(menu));
}

UIMainMenu::Menu OpenMenu()
{
    // Without a main menu, as in another scene, the answer is the same as with no window open.
    const UIMainMenu* menu = UIMainMenu::Find();
    return menu ? menu->GetMenu() : UIMainMenu::Menu::None;
}

bool IsFading()
{
    const auto* fade = UIManager::Instance().GetUI<UIFade>();
    return fade && fade->IsCovering();
}

/// The top popup, unless it is the bottom menu's own window.
BasePopup* PopupOverWindow()
{
    // A popup in the Windows layer counts as the menu's own window only while the menu reports one
    // open. Otherwise it is returned like the rest and gets closed.
    BasePopup* top = UIManager::Instance().TopModalPopup();
    const bool isWindow =
        top && top->Parent() == &ui::Canvas::Current().GetLayer(ui::Layer::Windows);
    return isWindow && OpenMenu() != UIMainMenu::Menu::None ? nullptr : top;
}

} // namespace

Player::Player(Session& session) : session(session)
{
    // The callback keeps this object's address, so the player must stay where it was built while
    // the session runs frames.
    session.afterFrame.Subscribe([this] { ++frames; });
}

double Player::SecondsPlayed() const
{
    return static_cast<double>(frames) * Clock::FrameSeconds;
}

bool Player::Sees(std::string_view path) const
{
    return Touch::Visible(path) != nullptr;
}

void Player::Wait(double seconds)
{
    session.Run(seconds);
}

void Player::WaitUntil(
    const std::function<bool()>& condition, std::string_view what, double seconds)
{
    // The condition is tested before the deadline, so one that already holds costs no time, and
    // one that comes true during the last glance still counts. With 4 seconds there are about 16
    // glances.
    const double deadline = SecondsPlayed() + seconds;
    while (!condition()) {
        if (SecondsPlayed() >= deadline)
            throw Interruption(fmt::format("waited {} s for {}", seconds, what));
        Wait(GlanceSeconds);
    }
}

Vec2 Player::Reach(std::string_view path)
{
    const double deadline = SecondsPlayed() + PatienceSeconds;
    while (true) {
        // A CommandError may only mean that the widget is still covered or on its way, so it is
        // swallowed until the deadline. Then its text becomes the Interruption, which
        // Playthrough::Attempt can catch.
        try {
            return Touch::Reach(session, path);
        } catch (const CommandError& error) {
            if (SecondsPlayed() >= deadline)
                throw Interruption(error.what());
        }
        Wait(GlanceSeconds);
    }
}

void Player::Tap(std::string_view path)
{
    Touch::Press(session, Reach(path));
}

void Player::TapWhenShown(std::string_view path)
{
    // Reach alone would give up after 4 seconds, too soon for a show, so the long wait comes
    // first.
    WaitUntil([&] { return Sees(path); }, path, LongestPauseSeconds);
    Tap(path);
}

void Player::Hold(std::string_view path, const std::function<bool()>& isDone)
{
    Touch::PressUntil(session, Reach(path), isDone, LongestHoldSeconds);
}

void Player::Type(std::string_view path, std::string_view text)
{
    // The text event names no field, so the tap has to choose one first. The frame afterwards lets
    // the game run once with the text before the next touch.
    Tap(path);
    session.Game().HandleInput({.type = InputEvent::Type::Text, .text = std::string(text)});
    session.Frame();
}

void Player::Open(UIMainMenu::Menu menu)
{
    // Tapping the button of the window already open would close it, which is how ReturnToBattle
    // leaves a window.
    if (OpenMenu() != menu)
        Tap(ButtonOf(menu));
}

void Player::OpenShortcut(std::string_view name)
{
    // "Mail" becomes "UIOption/Mail". If it is folded away, the menu button is tapped first, and
    // the last Tap waits for the button to come within reach.
    const std::string button = fmt::format("UIOption/{}", name);
    if (!Sees(button))
        Tap("UIOption/menuButton");
    Tap(button);
}

void Player::FollowGuide()
{
    Tap("UIQuest/bg");
}

void Player::ReturnToWindow()
{
    ClosePopupsAbove(nullptr);
}

void Player::ReturnTo(std::string_view path)
{
    // If the widget is not found, or lies in no popup, nothing is kept and all popups over the
    // window are closed.
    const ui::Widget* widget = ui::FindWidget(path);
    ClosePopupsAbove(widget ? widget->GetObject().GetComponentInParent<BasePopup>() : nullptr);
}

void Player::ClosePopupsAbove(const BasePopup* kept)
{
    const double deadline = SecondsPlayed() + LongestPauseSeconds;
    Touch::WayOutFinder wayOut;
    // The top popup is looked up afresh each round, since one touch may close it, close several or
    // bring up another. The loop ends at the kept popup or when none is left over the window.
    while (BasePopup* popup = PopupOverWindow()) {
        if (popup == kept)
            return;
        if (SecondsPlayed() >= deadline)
            throw CommandError(ui::ClassName(*popup) + " will not close");
        // The night screen is dealt with before the popup's own way out, as it opens to a swipe
        // and not to a tap.
        if (ui::Widget* nightScreen = Touch::Visible("UIDarkModePopup/swipeArea"))
            Touch::Drag(session, nightScreen->CanvasRect().Center(), WakingSwipe);
        else if (!wayOut.TapNext(session, *popup))
            Wait(GlanceSeconds);
    }
}

void Player::ReturnToBattle()
{
    // The game must be in the battle scene, with no popup, no menu window, play running and no
    // fade, all in the same round. Entering the battle from another scene starts over with a fresh
    // deadline.
    const double deadline = SecondsPlayed() + LongestPauseSeconds;
    do {
        if (SceneManager::Instance().ActiveSceneName() != SceneName::InGame) {
            Touch::EnterBattle(session);
            return ReturnToBattle();
        }
        ReturnToWindow();
        // An open window is closed by its own menu button. After a successful tap, continue goes
        // straight to the deadline test and skips the wait.
        if (const UIMainMenu::Menu menu = OpenMenu(); menu != UIMainMenu::Menu::None) {
            if (Touch::TryTap(session, ButtonOf(menu)))
                continue;
        } else if (GameState::IsGamePlay() && !IsFading()) {
            return;
        }
        Wait(GlanceSeconds);
    } while (SecondsPlayed() < deadline);
    throw CommandError("the player cannot get back to the battle");
}
