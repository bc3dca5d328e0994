/*
 * Boots a game in a temporary folder and drives it with script lines. The constructor registers
 * the commands before it starts the session, `Run` checks after each line that the game has logged
 * no error, and `LoadSave` sends a whole script through `Run`.
 */
#include "devtools/benchmark/ScriptedGame.h"

#include "battle/stage/StageController.h"
#include "devtools/playtest/Commands.h"
#include "engine/base/Parse.h"
#include "engine/base/Settings.h"

#include <fstream>
#include <iostream>

ScriptedGame::ScriptedGame(Window window)
    : ScriptedGame(window, ApplicationOptions{}.width, ApplicationOptions{}.height)
{
}

// `folder` is declared before `session`, so it exists when its path is taken here and outlives the
// session. The fixed clock and language give each run the same beginning.
ScriptedGame::ScriptedGame(Window window, int width, int height)
    : session({.dataDir = folder.Path(),
                  .clockStart = DateTime::Parse("2027-01-04T09:00:00Z"),
                  .systemLanguage = "en",
                  .width = width,
                  .height = height,
                  .headless = window == Window::None},
          folder.Path(), std::cerr)
{
    AddAllCommands(commands, session);
    session.Start();
}

// The try covers the whole body. A CommandError is thrown again with the line in front and the
// screen's description behind; other exceptions pass through unchanged.
void ScriptedGame::Run(std::string_view line)
try {
    commands.Run(line);
    RequireNoErrors();
} catch (const CommandError& failure) {
    std::string screen;
    for (const auto& describe : session.screenDescribers)
        screen += "\n" + describe();
    throw CommandError(fmt::format("{}: {}{}", line, failure.what(), screen));
}

void ScriptedGame::LoadSave(const std::filesystem::path& script)
{
    // Neither a boss nor the power-saving screen is to lighten the work.
    Settings::Current().SetInt(StageController::AutoBossKey, 0);
    Settings::Current().SetInt("AutoDarkModeOnOff", 0);
    for (const std::string& line : ReadScript(script))
        Run(line);
}

void ScriptedGame::RequireNoErrors()
{
    // The errors are taken out of the session, and only the first reaches the message.
    if (const std::vector<std::string> logged = session.TakeErrors(); !logged.empty())
        throw CommandError("the game logged: " + logged.front());
}

std::vector<std::string> ScriptedGame::ReadScript(const std::filesystem::path& script)
{
    std::ifstream file(script);
    if (!file)
        throw std::runtime_error("cannot read " + script.string());
    std::vector<std::string> lines;
    // Trimmed before the test, so blank lines and indented comments are dropped too.
    for (std::string text; std::getline(file, text);)
        if (const std::string_view line = Trim(text); !line.empty() && !line.starts_with('#'))
            lines.emplace_back(line);
    return lines;
}
