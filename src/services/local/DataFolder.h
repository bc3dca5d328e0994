#pragma once

#include <filesystem>
#include <string_view>

/// The files that the game keeps in its data folder, which may hold other things too.
namespace DataFolder {

/// Whether a file of this name in the data folder is one of the game's own: its databases and
/// their logs, the device's keys, the settings, the log, the kept art, and their drafts.
bool IsGameFile(std::string_view name);

/// Makes the folder when it is missing, and the game's files there the player's alone; the folder
/// too, when the game made it or when nothing else is in it. Anything else there is left alone.
void KeepPrivate(const std::filesystem::path& folder);

} // namespace DataFolder
