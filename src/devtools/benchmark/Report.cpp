/*
 * Prints the table's rows to standard output and details to standard error, so that either can be
 * redirected alone.
 */
#include "devtools/benchmark/Report.h"

#include <cstdio>

namespace {

void PrintCells(
    std::string_view work, std::string_view measured, std::string_view target, std::string_view met)
{
    // The widths are minimums: longer text is not cut, but pushes that row's later bars along.
    fmt::print("| {:<46} | {:<54} | {:<28} | {:<3} |\n", work, measured, target, met);
    // A forked measure ends through _Exit, which would drop rows still in the buffer.
    std::fflush(stdout);
}

} // namespace

void Report::Header()
{
    PrintCells("work", "measured", "target", "met");
    PrintCells("---", "---", "---", "---");
}

void Report::Row(
    std::string_view work, std::string_view measured, std::string_view target, bool isMet)
{
    PrintCells(work, measured, target, isMet ? "yes" : "NO");
}

void Report::Detail(std::string_view line)
{
    fmt::print(stderr, "    {}\n", line);
}
