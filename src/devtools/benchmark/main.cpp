/*
 * Runs the measures named on the command line, or all of them, and reports any that could not be
 * taken. Each one runs in a child process, so what it leaves in memory does not reach the next.
 * Retuning the save takes the place of measuring and ends the program. A measure that cannot be
 * taken makes the exit code 1, but the others still get their turn.
 */
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/Process.h"
#include "devtools/benchmark/Report.h"

#include <CLI/CLI.hpp>

namespace {

using Measure = void (*)(const BenchmarkOptions&);

// The names double as the values that the parser accepts. Measures run in this order, whatever
// order the user typed, so a new one needs only a row here.
const std::vector<std::pair<std::string, Measure>> Measures{
    {"hour", MeasureHour},
    {"event", MeasureEvent},
    {"event-pixels", MeasureEventPixels},
    {"crowds", MeasureCrowds},
    {"start", MeasureStart},
    {"screens", MeasureScreens},
    {"drawn-battle", MeasureDrawnBattle},
    {"first-openings", MeasureFirstOpenings},
    {"twelve-hours", MeasureTwelveHours},
    {"minimised", MeasureMinimised},
    {"power-saving", MeasurePowerSaving},
};

} // namespace

int main(int argc, char** argv)
try {
    BenchmarkOptions options;
    std::vector<std::string> chosen;
    bool retune = false;
    CLI::App parser("Measures Lanternhold's speed and memory against their targets. It fails only "
                    "when a measure cannot be taken.",
        "benchmark");
    parser.add_option("MEASURE", chosen, "Default: all")->check(CLI::IsMember(Measures));
    parser.add_flag("--quick", options.quick, "Only see that the measures work");
    parser.add_flag("--ten-minutes", options.longBattle,
        "Watch the drawn battle's memory for ten minutes instead of two");
    parser.add_option("--rounds", options.battleRounds, "Rounds of the drawn battle (default 3)")
        ->check(CLI::PositiveNumber);
    parser.add_flag("--retune", retune, "Fit the saved battle to changed balance tables");
    parser.add_option("--screens", options.gallery, "A script to time in place of the gallery");
    // This macro returns from main by itself for --help or a bad argument, so nothing below runs
    // then.
    CLI11_PARSE(parser, argc, argv);

    if (retune) {
        RetuneSave(options);
        return 0;
    }

    Report::Header();
    bool allTaken = true;
    for (const auto& [name, measure] : Measures) {
        // No names means all. A name given twice still runs once, because the loop goes over the
        // table and not over the choice.
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end())
            continue;
        if (!RunInChildProcess([&] { measure(options); })) {
            Report::Row(name, "could not be measured", "", false);
            allTaken = false;
        }
    }
    return allTaken ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "benchmark: {}\n", failure.what());
    return 1;
}
