#include "app/Application.h"
#include "app/GameLoop.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/base/PrivateFolder.h"

#include <CLI/CLI.hpp>

#include <random>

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
    CLI11_PARSE(arguments, argc, argv);

    options.dataDir =
        dataDir.empty() ? ApplicationOptions::DefaultDataDir() : std::filesystem::path(dataDir);
    std::random_device entropy;
    options.seed = std::uint64_t{entropy()} << 32 | entropy();

    KeepPrivate(options.dataDir);
    Log::SetFile(options.dataDir / "lanternhold.log");
    Application game(options);
    RunGameLoop(game);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanternhold: {}\n", failure.what());
    return 1;
}
