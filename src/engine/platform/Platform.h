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

/// Switches the input method on, with its candidates beside `field` (canvas units).
void StartTextInput(const Rect& field);
void StopTextInput();

} // namespace Platform
