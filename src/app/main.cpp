/*
 * Turns the command line into options, prepares the data folder and the log, and runs the game
 * until its loop ends. An exception that gets this far is shown to the player and becomes exit
 * status 1.
 */
#include "app/Application.h"
#include "app/GameLoop.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "services/local/DataFolder.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

/// Why the game cannot start or go on, also to a player who started it from the desktop and sees
/// no terminal. Returns the exit status.
int Refuse(const std::string& reason)
{
    fmt::print(stderr, "lanternhold: {}\n", reason);
    Platform::ShowRefusal("Lanternhold", reason);
    return 1;
}

} // namespace

// The try block is the whole body, so the game and its window are already destroyed when a handler
// below shows its message.
int main(int argc, char** argv)
try {
    ApplicationOptions options;
    std::string dataDir;
    CLI::App arguments("Lanternhold: keep the last great lantern burning.", "lanternhold");
    arguments.set_version_flag("--version", fmt::format("Lanternhold {}", BuildInfo::Version()));
    arguments
        .add_option("--data-dir", dataDir,
            "Where progress and settings are kept (default: $XDG_DATA_HOME/lanternhold)")
        ->type_name("DIR");
    arguments.add_flag("--local", options.local,
        "Read the balance tables from the game's own files instead of the backend");
    // Returns from main for --version, --help or a bad argument, before any folder is touched.
    CLI11_PARSE(arguments, argc, argv);

    options.dataDir =
        dataDir.empty() ? ApplicationOptions::DefaultDataDir() : std::filesystem::path(dataDir);
    std::random_device entropy;
    // Two 32-bit draws make one 64-bit seed, the first as the upper half: 1 and 2 would give
    // 4294967298.
    options.seed = std::uint64_t{entropy()} << 32 | entropy();

    // Comes before the log and the game put their files in the folder.
    DataFolder::KeepPrivate(options.dataDir);
    Log::SetFile(options.dataDir / "lanternhold.log");
    Application game(options);
    RunGameLoop(game);
    return 0;
} catch (const std::bad_alloc&) {
    return Refuse("There is not enough memory left to run the game.");
} catch (const std::exception& failure) {
    return Refuse(failure.what());
}
