/*
 * Turns the bytes of an .xlsx archive into sheets of cell text. `WorkbookReader` starts at the
 * archive's root links, which lead to the workbook part, whose own links lead to the shared
 * strings and the sheets. The shared strings have to be read before any sheet, because cells name
 * them by index. `CellText` picks the reading that fits a cell's type, and `ReadSheet` places the
 * result, keeping one count of text for the whole workbook.
 */
#include "devtools/converter/Workbook.h"

#include "devtools/converter/ZipArchive.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/text/Utf8.h"

#include <charconv>
#include <pugixml.hpp>

namespace {

constexpr int MaxRows = 1'048'576; // The limits of the format.
constexpr int MaxColumns = 16'384;
constexpr int Letters = 26;
constexpr double LeastWithExponent = 1e15;
/// Shared strings let a small file stand for any amount of text.
constexpr std::size_t MaxTextBytes = std::size_t{256} << 20;

/// Writers differ in the namespace prefixes that they use.
std::string_view LocalName(std::string_view name)
{
    // Without a colon `find` gives `npos`, and adding 1 wraps it to 0, so the whole name stays.
    // "x:row" gives "row".
    return name.substr(name.find(':') + 1);
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name)
{
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : parent.children()) {
        if (LocalName(child.name()) == name)
            found.push_back(child);
    }
    return found;
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view name)
{
    // A missing child comes back as a null node, which pugixml lets callers search and read as if
    // it were empty. That is why lookups can be chained without a check between them.
    return parent.find_child([&](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

// A missing attribute gives an empty string, just as an empty one does.
std::string Attribute(pugi::xml_node node, std::string_view name)
{
    return node.find_attribute([&](pugi::xml_attribute at) { return LocalName(at.name()) == name; })
        .value();
}

/// Characters that XML cannot hold are stored as "_x000D_".
std::string Unescape(std::string_view text)
{
    constexpr std::size_t EscapeLength = 7;
    std::string plain;
    while (!text.empty()) {
        std::uint16_t code = 0;
        // All seven characters must fit, and the parse must stop exactly at the closing
        // underscore. "_x00G0_" stops at the G and is therefore kept as ordinary text.
        if (text.size() >= EscapeLength && text.starts_with("_x") && text[6] == '_' &&
            std::from_chars(&text[2], &text[6], code, 16).ptr == &text[6]) {
            plain += Utf8::Encode(std::u32string(1, code));
            text.remove_prefix(EscapeLength);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

/// A shared or inline string: plain, or in runs of different formats.
std::string StringText(pugi::xml_node string)
{
    std::string text = Child(string, "t").text().get();
    // A string has either its own "t" or a list of "r" runs. The part that is absent adds nothing,
    // so both forms pass through the same lines.
    for (const pugi::xml_node run : Children(string, "r"))
        text += Child(run, "t").text().get();
    return Unescape(text);
}

std::string NumberText(const std::string& stored)
{
    const auto number = TryParseDouble(stored);
    // Digits and minus signs alone are returned untouched, so a long whole number does not lose
    // digits by passing through a double.
    const bool whole = stored.find_first_not_of("-0123456789") == std::string::npos;
    // Text that is no number, such as the error "#N/A", also leaves here unchanged.
    if (whole || !number || !std::isfinite(*number))
        return stored;
    // A large amount is stored as "2.5E+018", which no integer column would take.
    return FormatNumber(*number, std::abs(*number) >= LeastWithExponent ? "F0" : "");
}

/// Reads the letters of "BC12".
int ColumnOf(std::string_view reference)
{
    int number = 0;
    for (const char letter : reference) {
        // Stopping past the limit keeps `number` from overflowing on a long run of letters, and
        // the result is still large enough for the caller to refuse it.
        if (letter < 'A' || letter > 'Z' || number > MaxColumns)
            break;
        // The letters count from 1, not 0. For "BC12", B gives 2 and C gives 2 * 26 + 3 = 55, so
        // the column returned is 54. A reference without letters returns -1.
        number = number * Letters + (letter - 'A' + 1);
    }
    return number - 1;
}

/// Follows the links between the XML parts of a workbook's archive.
class WorkbookReader {
public:
    explicit WorkbookReader(std::string_view bytes) : archive(bytes) {}

    std::vector<Sheet> Read()
    {
        const std::vector<Link> rootLinks = LinksOf("");
        // The workbook is found by the kind of its link and not by a fixed path, since the archive
        // may store it under another name.
        const auto book = std::ranges::find(rootLinks, "officeDocument", &Link::kind);
        if (book == rootLinks.end())
            throw WorkbookError("the archive holds no workbook");
        const std::vector<Link> links = LinksOf(book->part);
        // A workbook may have no shared strings. A cell that refers to one then fails in
        // `CellText`.
        if (const auto link = std::ranges::find(links, "sharedStrings", &Link::kind);
            link != links.end())
            ReadSharedStrings(link->part);

        std::vector<Sheet> sheets;
        const pugi::xml_document workbook = Parse(book->part);
        for (const auto entry : Children(Child(workbook.document_element(), "sheets"), "sheet")) {
            const auto link = std::ranges::find(links, Attribute(entry, "id"), &Link::id);
            if (link == links.end())
                throw WorkbookError("the sheet " + Attribute(entry, "name") + " is missing");
            // Tabs of other kinds, such as chart sheets, hold no cells and are passed over.
            if (link->kind == "worksheet")
                sheets.push_back(ReadSheet(Attribute(entry, "name"), link->part));
        }
        if (sheets.empty())
            throw WorkbookError("the workbook has no sheets");
        return sheets;
    }

private:
    struct Link {
        std::string id;
        std::string kind;
        std::string part;
    };

    pugi::xml_document Parse(const std::string& part)
    {
        const std::string text = archive.Read(part);
        pugi::xml_document document;
        // `parse_ws_pcdata_single` keeps text that is only blanks when it is its element's sole
        // content; by default pugixml would drop a cell holding one space. `load_buffer` makes its
        // own copy, so `text` may end with this call.
        const auto result = document.load_buffer(
            text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!result)
            throw WorkbookError(part + " is damaged: " + result.description());
        return document;
    }

    std::vector<Link> LinksOf(const std::filesystem::path& part)
    {
        const std::filesystem::path folder = part.parent_path();
        // The links of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels". The empty part
        // stands for the archive itself and gives "_rels/.rels".
        const auto document = Parse(folder / "_rels" / (part.filename().string() + ".rels"));
        std::vector<Link> links;
        for (const auto link : Children(document.document_element(), "Relationship")) {
            const std::string type = Attribute(link, "Type");
            // Only the last segment of the type's address is kept as the kind. A target is
            // relative to the part's folder, so "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml"; one that begins with a slash replaces the folder, and
            // `relative_path` then drops the slash, as archive names have none.
            links.push_back({Attribute(link, "Id"), type.substr(type.rfind('/') + 1),
                (folder / Attribute(link, "Target")).lexically_normal().relative_path()});
        }
        return links;
    }

    void ReadSharedStrings(const std::string& part)
    {
        const pugi::xml_document document = Parse(part);
        // Empty strings are added too, because a string's position here is the index that cells
        // use.
        for (const pugi::xml_node string : Children(document.document_element(), "si"))
            sharedStrings.push_back(StringText(string));
    }

    /// A row or cell without a reference follows the one before it.
    Sheet ReadSheet(const std::string& name, const std::string& part)
    {
        Sheet sheet{name, {}};
        const pugi::xml_document document = Parse(part);
        CellAddress at{.row = -1};
        for (const auto row : Children(Child(document.document_element(), "sheetData"), "row")) {
            // References count from 1 and `at.row` from 0, so the row after the last one is
            // `at.row + 2`. At the start that is -1 + 2 = 1.
            const int number = TryParseInt(Attribute(row, "r")).value_or(at.row + 2);
            if (number < 1 || number > MaxRows)
                throw WorkbookError(name + " has a row outside the sheet");
            // Column -1 lies before the first, so a first cell without a reference lands in column
            // 0.
            at = {number - 1, -1};
            for (const pugi::xml_node cell : Children(row, "c")) {
                const std::string reference = Attribute(cell, "r");
                at.column = reference.empty() ? at.column + 1 : ColumnOf(reference);
                if (at.column < 0 || at.column >= MaxColumns)
                    throw WorkbookError(name + " has a cell outside the sheet");
                std::string text = CellText(cell, at);
                // Counted per cell and across all sheets, so a shared string of 1 MiB used 257
                // times exceeds the limit although it is stored once.
                textBytes += text.size();
                if (textBytes > MaxTextBytes)
                    throw WorkbookError("the workbook holds too much text");
                if (!text.empty())
                    sheet.cells[at] = std::move(text);
            }
        }
        return sheet;
    }

    std::string CellText(pugi::xml_node cell, CellAddress at) const
    {
        const std::string type = Attribute(cell, "t");
        const std::string stored = Child(cell, "v").text().get();
        if (type == "inlineStr")
            return StringText(Child(cell, "is"));
        // This comes before the check for an empty value, because a formula may rightly result in
        // an empty text.
        if (type == "str")
            return Unescape(stored);
        if (stored.empty()) {
            if (Child(cell, "f"))
                throw WorkbookError("the formula in " + at.ToString() + " has no saved result");
            return {};
        }
        if (type == "b")
            return stored == "0" || stored == "false" ? "False" : "True";
        if (type != "s")
            return NumberText(stored);
        // An index that is no number becomes -1 and is refused together with those out of range.
        const int index = TryParseInt(stored).value_or(-1);
        if (index < 0 || index >= std::ssize(sharedStrings))
            throw WorkbookError("the text of " + at.ToString() + " is missing");
        return sharedStrings[static_cast<std::size_t>(index)];
    }

    ZipArchive archive;
    std::vector<std::string> sharedStrings;
    std::size_t textBytes = 0;
};

} // namespace

std::string CellAddress::ToString() const
{
    std::string letters;
    // Undoes `ColumnOf`, last letter first. Column 54 starts with `rest` 55: 54 % 26 = 2 gives C,
    // then `rest` is 2 and gives B, hence "BC".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / Letters)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % Letters));
    return letters + std::to_string(row + 1);
}

// The view points into `cells` and is valid only while that entry is unchanged. A cell that is not
// stored reads as empty.
std::string_view Sheet::Text(CellAddress address) const
{
    const auto cell = cells.find(address);
    return cell == cells.end() ? std::string_view() : cell->second;
}

std::vector<Sheet> ReadWorkbook(std::string_view bytes)
{
    return WorkbookReader(bytes).Read();
}
