#pragma once

#include <string_view>

/// The table of results, in Markdown on standard output.
namespace Report {

void Header();
void Row(std::string_view work, std::string_view measured, std::string_view target, bool isMet);
/// What helps to find a cause goes to standard error.
void Detail(std::string_view line);

} // namespace Report
