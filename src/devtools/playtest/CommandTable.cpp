/*
 * Splits a line into a command's name and its arguments. Leftover arguments are noticed only after
 * the command has run, so its effects remain.
 */
#include "devtools/playtest/CommandTable.h"

void CommandTable::Run(std::string_view line) const
{
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw CommandError("there is no command " + name);
    command->second(arguments);
    if (!arguments.AtEnd())
        throw CommandError("too many arguments: " + arguments.Rest());
}
