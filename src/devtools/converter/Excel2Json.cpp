/*
 * Converts each workbook sheet by sheet. Activate lists the files, ReadTable opens one and picks
 * its sheets, and SaveSheetJson takes the columns from the header rows, builds JSON and CSV side
 * by side and writes both at the end. A std::runtime_error stops the run and gains the workbook's
 * path in Activate, while a cell that does not parse only raises failedCells.
 */
#include "devtools/converter/Excel2Json.h"

#include <fmt/ranges.h>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Rows count from 0, so a spreadsheet program shows the types in row 5, the names in row 6 and the
// first data in row 7.
constexpr int TypeRow = 4;
constexpr int NameRow = 5;
constexpr int HeaderRows = 6;
constexpr int JsonIndent = 2;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Column {
    // The column's number in the sheet, which differs from its place in the list once a column has
    // been left out.
    int index;
    FieldType type;
    std::string name;
};

/// The columns that have a type, except the designers' own, whose type holds "x_".
std::vector<Column> KeptColumns(const Sheet& sheet)
{
    std::vector<Column> columns;
    // Cells are ordered by row and then by column, so the range from {4, 0} up to {5, 0} is
    // exactly the type row. A column without a cell there is not exported.
    for (const auto& [at, type] : std::ranges::subrange(
             sheet.cells.lower_bound({TypeRow, 0}), sheet.cells.lower_bound({NameRow, 0}))) {
        if (ToLower(type).find("x_") != std::string::npos)
            continue;
        const CellAddress nameCell{NameRow, at.column};
        const std::string name(sheet.Text(nameCell));
        // Members are later appended to a row under these names, so a repeat has to be caught
        // here. Two typed columns with blank names count as a repeat too.
        if (std::ranges::find(columns, name, &Column::name) != columns.end())
            throw std::runtime_error(
                fmt::format("the field name \"{}\" is repeated in {}", name, nameCell.ToString()));
        columns.push_back({at.column, FieldType::Named(type), name});
    }
    return columns;
}

/// A line feed becomes "|", so that a row is always one line.
std::string CsvField(std::string_view text)
{
    std::string field;
    for (const char letter : text) {
        if (letter == '"')
            field += '"';
        field += letter == '\n' ? '|' : letter;
    }
    // Quotes inside were doubled above, so 5" wide becomes "5"" wide". A semicolon also causes
    // wrapping, although fields are joined by commas.
    return field.find_first_of("\",;\r") == std::string::npos ? field : '"' + field + '"';
}

std::string CsvLine(const Sheet& sheet, const std::vector<Column>& columns, int row)
{
    std::vector<std::string> fields;
    for (const Column& column : columns)
        fields.push_back(CsvField(sheet.Text({row, column.index})));
    return fmt::format("{}", fmt::join(fields, ","));
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // The message leaves out the path because Activate puts it in front.
    if (!file)
        throw std::runtime_error("cannot be opened");
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The file is replaced only once all of the new text is written.
void WriteText(const fs::path& path, std::string_view text)
{
    // The draft lies in the target's own folder, so the rename stays within one file system.
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << ByteOrderMark << text;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename
    // is tried.
    file.close();
    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (!file || error) {
        // Passing the error code keeps remove from throwing, so the exception below is the one
        // that gets out.
        fs::remove(draft, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

void Excel2Json::Activate()
{
    const std::vector<fs::path> sourceFiles = ExcelFileLoad();
    if (sourceFiles.empty())
        out << "File. Excel File Is None.\n";
    for (const fs::path& path : sourceFiles) {
        try {
            ReadTable(path);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path.string() + ": " + error.what());
        }
    }
}

std::vector<fs::path> Excel2Json::ExcelFileLoad() const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(xlxsPath)) {
        // Everything else in the folder is handed to ReadWorkbook, whatever its extension.
        if (!entry.is_directory() && !entry.path().string().ends_with(".meta"))
            files.push_back(entry.path());
    }
    // A directory is listed in no fixed order. Sorting gives the messages, and the files finished
    // before a fault, the same order in every run.
    std::ranges::sort(files);
    return files;
}

void Excel2Json::ReadTable(const fs::path& path)
{
    std::vector<Sheet> sheets = ReadWorkbook(ReadBytes(path));
    // A count of 0 or less, or one beyond the number of sheets, keeps them all.
    if (sheetCount > 0 && sheetCount < std::ssize(sheets))
        sheets.resize(static_cast<std::size_t>(sheetCount));
    const std::string fileName = path.stem();
    // The count asked for decides the name, not the number of sheets found. With a count of 1,
    // Item.xlsx gives Item; with any other, its sheet Drop gives Item_Drop, even if it is the only
    // sheet.
    for (const Sheet& sheet : sheets)
        SaveSheetJson(sheet, sheetCount == 1 ? fileName : fileName + "_" + sheet.name);
}

void Excel2Json::SaveSheetJson(const Sheet& sheet, const std::string& fileName)
{
    // A sheet's name comes out of the workbook, and must not choose the folder.
    if (fileName.find('/') != std::string::npos)
        throw std::runtime_error(fileName + " cannot be the name of a file");

    const std::vector<Column> columns = KeptColumns(sheet);
    Json::Array rows;
    std::string csv = CsvLine(sheet, columns, NameRow) + '\n';
    for (int row = HeaderRows; row < sheet.RowCount(); ++row) {
        Json::Object members;
        for (const Column& column : columns) {
            const CellAddress at{row, column.index};
            // An empty cell adds no member, so its key is absent from the JSON row.
            if (const std::string_view text = sheet.Text(at); !text.empty())
                members.emplace_back(
                    column.name, SetObjectField(column.type, text, fileName + '!' + at.ToString()));
        }
        if (!members.empty()) {
            csv += CsvLine(sheet, columns, row);
            rows.emplace_back(std::move(members));
        }
        csv += '\n';
    }
    WriteText(csvPath / (fileName + ".csv"), csv);
    WriteText(savePath / (fileName + ".json"), Json(std::move(rows)).Dump(JsonIndent) + '\n');
}

Json Excel2Json::SetObjectField(
    const FieldType& type, std::string_view parameter, std::string_view place)
{
    std::string text(parameter);
    // Lists may be spaced or broken over lines in the sheet. This also removes spaces inside the
    // elements, so "big box" in a string[] becomes "bigbox". A refused cell returns the untouched
    // text.
    if (type.isArray)
        std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
    try {
        return type.Parse(text);
    } catch (const std::invalid_argument& error) {
        type.ReportFailure(out, fmt::format("{}: {}", place, error.what()));
        ++failedCells;
        return parameter;
    }
}
