/*
 * Registers the script commands that let the simulated player play. Both share one Playthrough, so
 * played time and the chores' due times carry over from one command to the next.
 */
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/player/Playthrough.h"

#include <limits>

void AddPlayerCommands(CommandTable& commands, Session& session)
{
    constexpr double usualMinutes = 120;
    const auto playthrough = std::make_shared<Playthrough>(session);

    commands.Add("guide", [playthrough](Arguments& arguments) {
        const int level = arguments.Integer();
        const double minutes = arguments.Number(usualMinutes);
        if (!playthrough->PlayUntil(level, minutes * 60))
            throw CommandError(
                fmt::format("after {} minutes {}", minutes, playthrough->Describe()));
    });
    commands.Add("play", [playthrough](Arguments& arguments) {
        // No level reaches the largest int, so time decides the end, and the false result is no
        // failure here.
        playthrough->PlayUntil(std::numeric_limits<int>::max(), arguments.Number() * 60);
    });
}
