#pragma once

#include "devtools/converter/FieldType.h"
#include "devtools/converter/Workbook.h"

#include <filesystem>

/// Turns a folder of the designers' workbooks into table files, each with a CSV copy. A sheet has
/// four free rows, a row of types, a row of field names, and then its data.
class Excel2Json {
public:
    /// Messages for the designer go to `out`.
    explicit Excel2Json(std::ostream& out) : out(out) {}

    /// Converts every file of `xlxsPath`. A cell that does not parse is reported, counted and
    /// written as its text; any other fault throws, and the files written so far stay.
    void Activate();
    /// Writes a sheet's two files, and leaves the earlier ones whole if it cannot.
    void SaveSheetJson(const Sheet& sheet, const std::string& fileName);
    int GetFailedCells() const { return failedCells; }

    std::filesystem::path xlxsPath; ///< The folder of the workbooks.
    std::filesystem::path savePath; ///< The folder of the JSON files.
    std::filesystem::path csvPath;
    int sheetCount = 1; ///< How many sheets of each workbook to convert; 0 or less means all.

private:
    std::vector<std::filesystem::path> ExcelFileLoad() const;
    void ReadTable(const std::filesystem::path& path);
    Json SetObjectField(const FieldType& type, std::string_view parameter, std::string_view place);

    std::ostream& out;
    int failedCells = 0;
};
