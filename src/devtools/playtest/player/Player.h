#pragma once

#include "screens/main/menu/UIMainMenu.h"

#include <functional>
#include <stdexcept>
#include <string_view>

class Session;

/// Something came between the player and a button, such as a defeat or a change of stage. The
/// errand is dropped, to be taken up again from the plain battle.
struct Interruption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The hands of the simulated player. Errands may read the records and rules to decide what to do,
/// but they act only through these touches. A widget out of reach throws `Interruption`.
class Player {
public:
    explicit Player(Session& session);

    /// Time played since the script began, without the time away at restarts.
    double SecondsPlayed() const;
    bool Sees(std::string_view path) const;

    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds);
    void Tap(std::string_view path);
    /// Waits for a button that comes only after a show, such as a summon's, and taps it.
    void TapWhenShown(std::string_view path);
    /// Presses a button that repeats, and lets go when `isDone` or after a few seconds.
    void Hold(std::string_view path, const std::function<bool()>& isDone);
    /// Taps a text field and types into it.
    void Type(std::string_view path, std::string_view text);

    /// Opens a window of the bottom menu, unless it is open.
    void Open(UIMainMenu::Menu menu);
    /// Taps a side button of the battle, unfolding the menu if it is one of those inside.
    void OpenShortcut(std::string_view name);
    /// Taps the quest banner, which leads to the place where the guide quest is done.
    void FollowGuide();
    /// Closes the popups that lie over the bottom menu's window.
    void ReturnToWindow();
    /// Closes the popups that lie over the one that shows this widget.
    void ReturnTo(std::string_view path);
    /// From wherever the game is, to the running battle with nothing open.
    void ReturnToBattle();

private:
    Vec2 Reach(std::string_view path);
    void ClosePopupsAbove(const BasePopup* kept);

    Session& session;
    std::int64_t frames = 0;
};
