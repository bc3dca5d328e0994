#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The bytes are no .xlsx workbook, or a damaged one.
struct WorkbookError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A cell's position, counted from 0.
struct CellAddress {
    int row = 0;
    int column = 0;

    /// As a spreadsheet shows it: "B7".
    std::string ToString() const;
    auto operator<=>(const CellAddress&) const = default;
};

/// One sheet, with every cell as its text. A number has up to 15 significant digits and no
/// needless decimal point, a date is its serial number and a formula is its saved result.
struct Sheet {
    std::string name;
    std::map<CellAddress, std::string> cells; ///< Only those that are not empty.

    std::string_view Text(CellAddress address) const;
    int RowCount() const { return cells.empty() ? 0 : cells.rbegin()->first.row + 1; }
};

/// The sheets of an .xlsx file, in the order of their tabs. Whatever the bytes are, it throws
/// nothing but WorkbookError.
std::vector<Sheet> ReadWorkbook(std::string_view bytes);
