/*
 * Reads a command's arguments one by one from the front of a borrowed text, which must outlive the
 * `Arguments`. `Peek` finds the next word and `Word` also removes it, and the number readers build
 * on `Word`.
 */
#include "devtools/playtest/Arguments.h"

#include "engine/base/Json.h"
#include "engine/base/Parse.h"

#include <cmath>
#include <utility>

Arguments::Arguments(std::string_view text) : rest(Trim(text)) {}

std::string_view Arguments::Peek() const
{
    return rest.substr(0, rest.find_first_of(" \t"));
}

bool Arguments::NextIsNumber() const
{
    return TryParseDouble(Peek()).has_value();
}

std::string Arguments::Word()
{
    if (AtEnd())
        throw CommandError("an argument is missing");
    const std::string_view word = Peek();
    rest = Trim(rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number()
{
    const std::string word = Word();
    const auto number = TryParseDouble(word);
    // Infinity and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number))
        throw CommandError("expected a number, found " + word);
    return *number;
}

int Arguments::Integer()
{
    const std::string word = Word();
    const auto number = TryParseInt(word);
    if (!number)
        throw CommandError("expected a whole number, found " + word);
    return *number;
}

std::string Arguments::Rest()
{
    if (AtEnd())
        throw CommandError("an argument is missing");
    // Leaves `rest` empty, so that `AtEnd` holds afterwards and the line does not count as having
    // arguments left over.
    return std::string(std::exchange(rest, {}));
}

Json Arguments::RestAsJson()
{
    return Json::Parse(Rest());
}
