#pragma once

#include "devtools/playtest/Arguments.h"

#include <functional>
#include <map>
#include <string>

/// The commands that a script may use, by name.
class CommandTable {
public:
    /// Reads its arguments, does its work, and throws `CommandError` when it does not hold.
    using Command = std::function<void(Arguments&)>;

    void Add(std::string name, Command command) { commands[std::move(name)] = std::move(command); }
    bool Has(std::string_view name) const { return commands.contains(name); }

    /// Runs one line. An unknown command or an argument left over throws `CommandError`.
    void Run(std::string_view line) const;

private:
    std::map<std::string, Command, std::less<>> commands;
};
