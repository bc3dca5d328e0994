#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Rect.h"

#include <optional>
#include <string>

/// What the game asks of the desktop. With no window open, as in tests, the answers are fixed and
/// nothing leaves the process.
namespace Platform {

/// From 0 to 1; none on a machine without a battery.
std::optional<float> BatteryLevel();

/// What the desktop's clock shows: the wall clock, moved into its time zone.
DateTime LocalTime();

/// Opens a web address in the player's browser. Only http and https are accepted.
bool OpenUrl(const std::string& url);

/// The desktop's language as a two-letter code, such as "en" or "ko".
std::string SystemLanguage();
/// Makes `SystemLanguage` answer with this for the rest of the current world.
void PretendSystemLanguage(std::string code);

/// Tells a player why the program cannot start or go on, in a window of its own that waits for
/// them, so that one who started it from the desktop hears of it too. It shows nothing where no
/// window can be seen: without a display, or with the video system told to draw offscreen or
/// nowhere, as tests do. Returns whether it was shown.
bool ShowRefusal(const std::string& title, const std::string& text);

/// Switches the input method on, with its candidates beside `field` (canvas units).
void StartTextInput(const Rect& field);
void StopTextInput();

} // namespace Platform
