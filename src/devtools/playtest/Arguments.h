#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class Json;

/// A command did not hold. The message says what was expected and what was found.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a command's name on its line, read from left to right. Each reader throws
/// `CommandError` when its argument is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    double Number();
    double Number(double fallback) { return AtEnd() ? fallback : Number(); }
    int Integer();
    int Integer(int fallback) { return AtEnd() ? fallback : Integer(); }
    /// The rest of the line, as it stands.
    std::string Rest();
    Json RestAsJson();

private:
    std::string_view Peek() const;

    std::string_view rest;
};
