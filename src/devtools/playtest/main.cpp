/*
 * Reads the command line, prepares the data folder and the script's stream, and hands them to
 * `RunScript`. The exit code is 0 when the script succeeds or help was asked for, and 1 for bad
 * arguments, a failed script or an exception.
 */
#include "devtools/playtest/ScriptRunner.h"
#include "engine/base/Parse.h"
#include "engine/base/TemporaryFolder.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

struct CommandLine {
    std::string dataDir;
    std::string outDir = ".";
    std::uint64_t seed = 1;
    std::string now = "2027-01-04T09:00:00Z";
    std::optional<std::string> language;
    std::string size = "720x1280";
    std::string assetsDir;
    std::string script;

    void Declare(CLI::App& parser)
    {
        parser.add_option("--data-dir", dataDir, "The game's data (default: a fresh folder)");
        parser.add_option("--out", outDir, "Where shots are written");
        parser.add_option("--seed", seed, "Of all chance")->capture_default_str();
        parser.add_option("--now", now, "When the virtual clock starts")->capture_default_str();
        parser.add_option("--lang", language, "Default: eng, or what the data folder has")
            ->check(CLI::IsMember({"eng", "kor"}));
        parser.add_option("--size", size, "Of the window, in pixels")->capture_default_str();
        parser.add_option("--assets", assetsDir)->check(CLI::ExistingDirectory);
        parser.add_option("SCRIPT", script, "Default: standard input");
    }

    ApplicationOptions ToOptions() const
    {
        const std::vector<std::string> sides = Split(size, 'x');
        const int width = TryParseInt(sides.front()).value_or(0);
        const int height = TryParseInt(sides.back()).value_or(0);
        // "720" splits into one part that serves as both front and back, so only the count of
        // parts refuses it. A side that is no number has become 0 and is refused as well.
        if (sides.size() != 2 || width <= 0 || height <= 0)
            throw std::invalid_argument("--size must look like 720x1280");
        return {.dataDir = dataDir,
            .assetsDir = assetsDir,
            .seed = seed,
            .clockStart = DateTime::Parse(now),
            .systemLanguage = language == "kor" ? "ko" : "en",
            .language = language,
            .width = width,
            .height = height,
            .headless = true};
    }
};

} // namespace

int main(int argc, char** argv)
try {
    CommandLine given;
    CLI::App parser("Plays Lanternhold from a script, with no window.", "playtest");
    given.Declare(parser);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help`, where `exit` prints the text and returns 0. Its various
        // codes for real errors all become 1.
        return parser.exit(error) == 0 ? 0 : 1;
    }

    // Declared out here so that the folder lasts until `main` returns, beyond the game that uses
    // it. It is created only when no data folder is given.
    std::optional<TemporaryFolder> scratch;
    if (given.dataDir.empty())
        given.dataDir = scratch.emplace().Path();
    std::ifstream file;
    if (!given.script.empty()) {
        file.open(given.script);
        // On Linux a directory can be opened as a stream and fails only when read, hence the
        // second test.
        if (!file || std::filesystem::is_directory(given.script))
            throw std::runtime_error("cannot read " + given.script);
    }
    std::istream& script = given.script.empty() ? std::cin : file;
    return RunScript(given.ToOptions(), given.outDir, script, std::cout, std::cerr) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
}
