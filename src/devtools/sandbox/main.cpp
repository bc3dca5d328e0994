/*
 * Starts either the sandbox on a set-up file or the ordinary game with cheats, and runs the game
 * loop. Both share the choice of data folder, the log and the error handling; they differ in the
 * custom boot and in whether the cheats are installed.
 */
#include "app/Application.h"
#include "app/GameLoop.h"
#include "devtools/cheats/Cheats.h"
#include "devtools/sandbox/TestSceneController.h"
#include "engine/base/Log.h"
#include "engine/scene/DataReader.h"
#include "services/local/DataFolder.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <random>
#include <sstream>

namespace {

DataReader ReadSetup(const std::string& path)
{
    if (path.empty())
        return DataReader::Load("Sandbox.json");
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return DataReader::Parse(text.str(), path);
}

} // namespace

// The handler covers the whole body, so a faulty set-up file ends as one message on stderr and
// exit code 1.
int main(int argc, char** argv)
try {
    std::string setupFile;
    std::string dataDir;
    bool isGame = false;
    CLI::App arguments(
        "Lanternhold's balance sandbox, or the game with a cheat panel.", "lanternhold-sandbox");
    CLI::Option* setup =
        arguments.add_option("FILE", setupFile, "The sandbox's set-up (default: Sandbox.json)")
            ->check(CLI::ExistingFile);
    arguments.add_flag("--game", isGame, "Start the ordinary game, with the cheat panel")
        ->excludes(setup);
    arguments.add_option("--data-dir", dataDir, "Default: $XDG_DATA_HOME/lanternhold-sandbox")
        ->type_name("DIR");
    CLI11_PARSE(arguments, argc, argv);

    ApplicationOptions options{.dataDir = dataDir, .seed = std::random_device()()};
    // concat adds to the last path component without a separator, so the default is a sibling
    // folder and not one inside.
    if (dataDir.empty())
        options.dataDir = ApplicationOptions::DefaultDataDir().concat("-sandbox");
    // Captures setupFile by reference, which holds because it lives until the body of main is
    // left.
    if (!isGame)
        options.customBoot = [&] { TestSceneController::Boot(ReadSetup(setupFile)); };

    DataFolder::KeepPrivate(options.dataDir);
    Log::SetFile(options.dataDir / "lanternhold.log");
    Application game(options);
    Log::SetConsoleLevel(Log::Level::Info); // After the boot, since the title silences it.
    if (isGame)
        Cheats::Install();
    RunGameLoop(game);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanternhold-sandbox: {}\n", failure.what());
    return 1;
}
