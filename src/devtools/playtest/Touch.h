#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string_view>

class BasePopup;
class Session;

namespace ui {
class Widget;
}

/// A script's finger. Every touch goes through the game's own hit test.
namespace Touch {

/// Null unless the widget is visible now.
ui::Widget* Visible(std::string_view path);

/// Runs until no popup is opening, or settling after it opened by itself.
void LetPopupsOpen(Session& session);

/// Presses, lets go after `seconds` (at least a frame), and runs half a second. With
/// `tapsAtFirstFrame` it stops as soon as a popup is opening, so that the next tap can meet it.
void Press(Session& session, Vec2 point, double seconds = 0);
/// The same, but it lets go as soon as `isDone`.
void PressUntil(Session& session, Vec2 point, const std::function<bool()>& isDone, double seconds);
void Drag(Session& session, Vec2 from, Vec2 by);

/// Where to touch the widget, once its popup has opened and it is scrolled into view. Throws
/// `CommandError` when it is missing, hidden or covered.
Vec2 Reach(Session& session, std::string_view path);
/// False, and nothing is touched, when the widget cannot be reached.
bool TryTap(Session& session, std::string_view path);

/// Tries the buttons that may close or claim a popup, another one each time it meets it again.
class WayOutFinder {
public:
    /// False when none is left to try; the next call starts over.
    bool TapNext(Session& session, BasePopup& popup);

private:
    Ref<BasePopup> last;
    std::size_t nextWay = 0;
};

/// Claims or closes popups until none is open. Throws `CommandError` when one will not go.
void Dismiss(Session& session);
/// From the title, the story or the event to the running battle. Throws `CommandError`.
void EnterBattle(Session& session);

} // namespace Touch
