#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Everything from outside that a run of the game depends on.
struct ApplicationOptions {
    /// Holds the settings, the log and the player's records. Made when it is missing.
    std::filesystem::path dataDir;
    /// Empty for the assets that came with the program.
    std::filesystem::path assetsDir;
    /// Reads the tables from the assets instead of the backend.
    bool local = false;
    std::uint64_t seed = 1;
    /// Starts a virtual wall clock here; none follows the system's.
    std::optional<DateTime> clockStart;
    /// Stands in for the desktop's language: "en" or "ko".
    std::optional<std::string> systemLanguage;
    /// Replaces the language that the player chose earlier: "eng" or "kor".
    std::optional<std::string> language;
    /// Of the window, in pixels.
    int width = 720;
    int height = 1280;
    /// No window and no sound. Drawing still works, into a surface that nobody sees.
    bool headless = false;
    /// For a tool that opens a scene of its own: runs in place of the game's wiring and boot.
    std::function<void()> customBoot;

    /// `$XDG_DATA_HOME/lanternhold`, or the same below `~/.local/share`.
    static std::filesystem::path DefaultDataDir();
};
