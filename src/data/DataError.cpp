/*
 * Builds the text of a table fault, leaving out the row or column when its name is empty, as in
 * `chart, row "7": fault`.
 */
#include "data/DataError.h"

#include <fmt/format.h>

namespace {

std::string Place(std::string_view kind, std::string_view name)
{
    return name.empty() ? "" : fmt::format(", {} \"{}\"", kind, name);
}

} // namespace

DataError::DataError(
    E::Chart chart, std::string_view row, std::string_view column, std::string_view fault)
    : std::runtime_error(fmt::format(
          "{}{}{}: {}", E::ToString(chart), Place("row", row), Place("column", column), fault))
{
}
