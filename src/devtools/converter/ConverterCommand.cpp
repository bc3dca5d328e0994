/*
 * Binds the command line to the converter's public fields, runs the conversion once and turns the
 * outcome into an exit code. That is 0 when every cell parsed, 1 after an exception or a refused
 * cell, and the parser's own code for --help or bad arguments.
 */
#include "devtools/converter/ConverterCommand.h"

#include "devtools/converter/Excel2Json.h"

#include <CLI/CLI.hpp>

int RunConverter(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors)
{
    Excel2Json converter(out);
    CLI::App parser("Turns .xlsx workbooks into Lanternhold's tables.", "lanternhold-converter");
    const auto addFolder = [&](const char* name, std::filesystem::path& folder, const char* help) {
        // The folders are positional, so the order of the calls below is their order on the
        // command line. They must exist beforehand.
        parser.add_option(name, folder, help)->required()->check(CLI::ExistingDirectory);
    };
    addFolder(
        "SPREADSHEETS", converter.xlxsPath, "Holds the workbooks, each named after its table");
    addFolder("JSON", converter.savePath, "Receives the tables");
    addFolder("CSV", converter.csvPath, "Receives a CSV copy of each");
    parser.add_option("--sheets", converter.sheetCount, "Sheets of each workbook; 0 for all")
        ->capture_default_str();

    try {
        std::ranges::reverse(arguments); // The parser takes them from the back.
        parser.parse(arguments);
        converter.Activate();
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so this handler has to stand before the general
        // one.
        return parser.exit(error, out, errors);
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
    // The tables are written by now, refused cells included as text.
    if (converter.GetFailedCells() == 0)
        return 0;
    errors << "Cells that do not fit their column's type: " << converter.GetFailedCells() << '\n';
    return 1;
}
