/*
 * Runs one playtest script from start to quit and turns any exception into a report and a false
 * result. Each line goes to the command table, and the game's logged errors are checked right
 * after it, so that a fault is laid to the line that brought it out. `place` follows the progress,
 * for the report.
 */
#include "devtools/playtest/ScriptRunner.h"

#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "engine/base/Parse.h"
#include "engine/scene/World.h"

#include <istream>
#include <ostream>

namespace {

void DescribeScreen(const Session& session, std::ostream& errors)
{
    if (!World::Exists())
        return;
    errors << "On the screen:\n";
    for (const auto& describe : session.screenDescribers)
        Log::Guard("describing the screen", [&] { errors << Trim(describe()) << '\n'; });
}

} // namespace

bool RunScript(const ApplicationOptions& options, const std::filesystem::path& outDir,
    std::istream& script, std::ostream& output, std::ostream& errors)
{
    // Declared before the table, and so destroyed after it, because the commands hold references
    // to the session.
    Session session(options, outDir, output);
    CommandTable commands;
    AddAllCommands(commands, session);

    std::string place = "while starting";
    try {
        session.Start();
        session.RequireNoErrors();
        int number = 0;
        for (std::string text; std::getline(script, text);) {
            // Blank lines and remarks count too, so the number matches the script as written.
            ++number;
            const std::string_view line = Trim(text);
            if (line.empty() || line.starts_with('#'))
                continue;
            place = fmt::format("line {}: {}", number, line);
            commands.Run(line);
            session.RequireNoErrors();
        }
        place = "while quitting";
        session.Game().Quit();
        session.RequireNoErrors();
        return true;
    } catch (const std::exception& failure) {
        // Errors that `RequireNoErrors` has reported are already taken; the list below holds those
        // logged before a command itself failed.
        errors << "playtest: " << place << "\n  " << failure.what() << '\n';
        // Often the cause: a damaged table shows on the screen only as a failed load.
        for (const std::string& logged : session.TakeErrors())
            errors << "  the game logged: " << logged << '\n';
        DescribeScreen(session, errors);
        return false;
    }
}
