/*
 * Converts workbooks to JSON and CSV in a temporary folder and compares the files, messages and
 * exit codes with what is expected. Run drives the whole command over a folder of books, while the
 * converter member takes one sheet at a time, made by SheetOf. WriteBook puts hand-written XML
 * into a copy of the fixture, for cells that a test must spell out exactly. Two rules run through
 * the tests: a bad cell is reported but keeps its text, and a failed conversion leaves earlier
 * output as it was.
 */
#include "devtools/converter/ConverterCommand.h"
#include "devtools/converter/DataUtility.h"
#include "devtools/converter/Enumerations.h"
#include "devtools/converter/Excel2Json.h"
#include "engine/base/TemporaryFolder.h"
#include "support/ShippedTables.h"

#include <fstream>
#include <regex>
#include <zip.h>

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte order mark, with which both kinds of output begin. Json::Parse accepts it, so
// tests hand it a file as it is.
const std::string Bom = "\xEF\xBB\xBF";
/// Saved by LibreOffice.
const fs::path Fixture = "tests/fixtures/converter/Dungeon.xlsx";

std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A sheet of these rows, of which the first holds the types.
Sheet SheetOf(const std::vector<std::vector<std::string>>& rows)
{
    Sheet sheet;
    // Addresses count from zero, so the types land in row 5 of the sheet, the field names in row 6
    // and the data from row 7 on. An empty text makes no cell but still takes up its column.
    for (CellAddress at{4, 0}; const auto& row : rows) {
        for (const std::string& text : row) {
            if (!text.empty())
                sheet.cells[at] = text;
            ++at.column;
        }
        at = {at.row + 1, 0};
    }
    return sheet;
}

class Converter : public testing::Test {
protected:
    Converter()
    {
        fs::create_directory(books);
        converter.savePath = converter.csvPath = folder.Path();
    }

    int Run(std::vector<std::string> arguments = {})
    {
        // The order matters: the books, then the folder for JSON and the one for CSV. Options
        // given by a test come before them.
        arguments.insert(arguments.end(), {books, folder.Path(), folder.Path()});
        return RunConverter(arguments, out, errors);
    }
    std::string Output(const std::string& name) const { return Read(folder.Path() / name); }

    /// A copy of the fixture whose first sheet has these rows.
    fs::path WriteBook(const std::string& rowsXml) const
    {
        const fs::path path = books / "Made.xlsx";
        // The temporary stream closes at the end of this statement, so the copy is complete on
        // disk before libzip opens it.
        std::ofstream(path) << Read(Fixture);
        const std::string xml =
            "<x:worksheet><x:sheetData>" + rowsXml + "</x:sheetData></x:worksheet>";
        zip_t* archive = zip_open(path.c_str(), 0, nullptr);
        // Replaces the first sheet under its own name. libzip keeps a pointer to the text and
        // reads it only in zip_close, so xml has to live until then.
        zip_file_add(archive, "xl/worksheets/sheet1.xml",
            zip_source_buffer(archive, xml.data(), xml.size(), 0), ZIP_FL_OVERWRITE);
        zip_close(archive);
        return path;
    }

    TemporaryFolder folder;
    // The folder's own name contains ".meta", so a converter that looked for side files in the
    // whole path, not the file name, would skip each book here.
    fs::path books = folder.Path() / "books.meta.d";
    std::ostringstream out;
    std::ostringstream errors;
    // Has to follow out, to which it keeps a reference for its messages.
    Excel2Json converter{out};
};

TEST_F(Converter, TheRegistryLoadsAConvertedWorkbook)
{
    fs::copy(Fixture, books);
    std::ofstream(books / "Dungeon.xlsx.meta") << "a side file";
    ASSERT_EQ(Run(), 0) << errors.str();

    EXPECT_TRUE(Output("Dungeon.json").starts_with(Bom + "[\n  {\n    \"index\": \"1001\""));
    EXPECT_EQ(Output("Dungeon.csv"),
        Bom +
            "index,dungeon_boss_id,reward_type,reward_value,ads_enter,boss_lv,tried,share,purse\n"
            "1001,3000,gold,5500,2,20,True,0.25,100000000000000000000\n\n"
            "1002,3000,\"gold,|dia\",\"9600, 10\",,30,False,0.3,123456789012345678901234567890\n");

    const World world;
    TableEdits().Replace(E::Chart::Dungeon, Output("Dungeon.json")).Load();
    EXPECT_EQ(DataManager::GetDataEnumerable<DungeonInformation>().size(), 2U);
    const auto& row = DataManager::Require<DungeonInformation>(1002);
    EXPECT_EQ(row.boss_lv, 30);
    // An empty cell gives no key in the JSON, and the record then has 0.
    EXPECT_EQ(row.ads_enter, 0);
    EXPECT_EQ(row.reward_value.at(1), 10);

    // The plain run left this sheet out. With --sheets 0 further sheets are saved under the names
    // of the book and the sheet, and one without data gives an empty array.
    EXPECT_FALSE(fs::exists(folder.Path() / "Dungeon_Notes.json"));
    ASSERT_EQ(Run({"--sheets", "0"}), 0);
    EXPECT_EQ(Output("Dungeon_Levels.json"), Output("Dungeon.json"));
    EXPECT_EQ(Json::Parse(Output("Dungeon_Notes.json")), Json(Json::Array{}));
}

TEST_F(Converter, EachTypeGivesItsValue)
{
    // A value that does not fit is stored as its text and reported: 2147483648 is one more than an
    // int holds, and one bad element turns a whole list into text. INT[] is recognised in
    // capitals, but e+rarity is not taken for the enumeration and passes as plain text.
    const struct {
        std::string type, text, json;
        bool fails = false;
    } cases[] = {{"INT[]", "1, 2,\n3", "[1,2,3]"}, {"string[]", "a, b,,c", R"(["a","b","","c"])"},
        {"float[]", "0.1,2.5", "[0.1,2.5]"}, {"double", "0.123456789012", "0.123456789012"},
        {"BigInteger[]", "1,99999999999999999999999", "[1,99999999999999999999999]"},
        {"bool", " TRUE ", "true"}, {"E+Rarity", "epic", "2"}, {"E+Rarity", "3", "3"},
        {"e+rarity", "epic", R"("epic")"}, {"string", " 1 ", R"(" 1 ")"},
        {"float", "abc", R"("abc")", true}, {"float", "inf", R"("inf")", true},
        {"int", "2147483648", R"("2147483648")", true}, {"int[]", "1, x", R"("1, x")", true},
        {"bool", "1", R"("1")", true}, {"E+Rarity", "Epic", R"("Epic")", true}};
    for (const auto& [type, text, json, fails] : cases) {
        SCOPED_TRACE(type + " " + text);
        out.str("");
        converter.SaveSheetJson(SheetOf({{"", type}, {"", "field"}, {"", text}}), "T");
        EXPECT_EQ(Json::Parse(Output("T.json")).AsArray().at(0).At("field"), Json::Parse(json));
        // Holds both ways: a bad value must be reported, at column B and row 7 where SheetOf puts
        // it, and a good one must not be.
        EXPECT_EQ(out.str().starts_with("Failed.Check Data Type : " + type + "\nT!B7: "), fails);
    }
}

TEST_F(Converter, TheCsvKeepsItsHeaderAndColumns)
{
    // Columns typed x_int or without a type are left out. The second data row has cells only in
    // those, so it becomes a blank line in the CSV and no object in the JSON.
    converter.SaveSheetJson(
        SheetOf({{"int", "x_int", "", "string", "string"}, {"a", "work", "note", "b", "skill_json"},
            {"", "1", "2", "x;y", R"({"n":1})"}, {"", "1", "2"}, {"7"}}),
        "T");
    EXPECT_EQ(Output("T.csv"), Bom + "a,b,skill_json\n,\"x;y\",\"{\"\"n\"\":1}\"\n\n7,,\n");
    EXPECT_EQ(Json::Parse(Output("T.json")),
        Json::Parse(R"([{"b": "x;y", "skill_json": "{\"n\":1}"}, {"a": 7}])"));
}

TEST_F(Converter, ASheetThatCannotBeSavedGetsNoJson)
{
    EXPECT_THROW(converter.SaveSheetJson(SheetOf({{"int", "int"}, {"a", "a"}, {"1", "2"}}), "T"),
        std::runtime_error);
    // The path would lead back to the output folder, but a sheet's name may not contain one.
    EXPECT_THROW(converter.SaveSheetJson({}, "books.meta.d/../T"), std::runtime_error);
    // A folder in the place of the CSV makes writing it fail, and then no JSON may appear either.
    fs::create_directory(folder.Path() / "T.csv");
    EXPECT_THROW(converter.SaveSheetJson({}, "T"), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder.Path() / "T.json"));
}

TEST_F(Converter, ABadCellIsNamedAndFailsTheRun)
{
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(out.str(), "File. Excel File Is None.\n");

    // A row without a number follows the one before, so these are rows 5, 6 and 7: the type, the
    // name and a value that is no int.
    WriteBook(R"(<row r="5"><c r="AB5" t="inlineStr"><is><t>int</t></is></c></row>
        <row><c r="AB6" t="str"><v>n</v></c></row><row><c r="AB7"><v>1.5</v></c></row>)");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(out.str().find("Made!AB7"), std::string::npos) << out.str();
    // The run fails, but the file is still written, with the bad value as text.
    EXPECT_EQ(Json::Parse(Output("Made.json")), Json::Parse(R"([{"n": "1.5"}])"));
}

TEST_F(Converter, ADamagedFileLeavesEarlierOutputsWhole)
{
    fs::copy(Fixture, books);
    ASSERT_EQ(Run(), 0);
    const std::string json = Output("Dungeon.json");
    const std::string whole = Read(Fixture);
    // An empty file, one that is no archive, and half of a real one, which lacks the directory
    // that a zip keeps at its end.
    for (const std::string& bytes :
        {std::string(), std::string("index,gold"), whole.substr(0, whole.size() / 2)}) {
        errors.str("");
        std::ofstream(books / "Dungeon.xlsx") << bytes;
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(errors.str().find("Dungeon.xlsx: not an .xlsx workbook"), std::string::npos)
            << errors.str();
        EXPECT_EQ(Output("Dungeon.json"), json);
    }
}

TEST_F(Converter, ReadsWhatOtherWritersStore)
{
    // Cells without an address follow the last one, so after E1 come F1 to H1, and the empty G1
    // takes its place without giving a value. The runs of a rich text are joined, its phonetic
    // reading is ignored, and _x000A_ stands for a line break.
    const Sheet sheet = ReadWorkbook(Read(WriteBook(R"(<x:row>
        <x:c t="inlineStr"><is><r><t>a</t></r><r><t> </t></r><r><t>b_x000A_</t></r>
            <rPh><t>reading aid</t></rPh></is></x:c>
        <c><v>3.0</v></c><c r="E1"><v>0.30000000000000004</v></c><c><v>1E-3</v></c><c s="1"/>
        <c><v>1.23E+025</v></c></x:row>)")))[0];
    // Numbers come out in plain notation: 3.0 as 3, the rounding noise after 0.3 gone, and
    // 1.23E+025 as 123 and 23 zeros.
    const std::map<CellAddress, std::string> expected = {{{0, 0}, "a b\n"}, {{0, 1}, "3"},
        {{0, 4}, "0.3"}, {{0, 5}, "0.001"}, {{0, 7}, "123" + std::string(23, '0')}};
    EXPECT_EQ(sheet.cells, expected);

    // A tag left open, a row number too large, a formula with no stored result, a column name that
    // would overflow, and a shared string that does not exist.
    for (const char* rows : {"<row>", R"(<row r="2147483647"/>)", "<row><c><f>1+1</f></c></row>",
             R"(<row><c r="ZZZZZZZZZZ1"/></row>)", R"(<row><c t="s"><v>999</v></c></row>)"})
        EXPECT_THROW(ReadWorkbook(Read(WriteBook(rows))), WorkbookError) << rows;
}

TEST(SheetTypes, EverySharedEnumerationCanBeNamed)
{
    // Reads the names from the header itself, so an enumeration added there but unknown to
    // FieldType fails here. The path is relative, so the test has to run from the root of the
    // source tree.
    const std::string header = Read("src/core/types/E.h");
    const std::regex declaration(R"(ENUMERATION\((\w+),)");
    for (std::sregex_iterator match(header.begin(), header.end(), declaration), end; match != end;
        ++match)
        EXPECT_FALSE(FieldType::Named("E+" + match->str(1)).members.empty()) << match->str(1);
}

TEST(DataUtility, CastsByTheFieldsType)
{
    using Data::Utility::Cast;
    EXPECT_EQ(Cast<std::vector<int>>("1,2,3"), Json::Parse("[1,2,3]"));
    // The blank before b stays, whereas the converter trims the elements of a string[] cell.
    EXPECT_EQ(Cast<std::vector<std::string>>("a, b"), Json::Parse(R"(["a"," b"])"));
    EXPECT_EQ(Cast<bool>("true"), Json("true"));
    EXPECT_EQ(Cast<E::DiceRarity>("D"), Json(100));

    // Cast reports to standard output and not to a stream of the caller's.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Cast<int>(""), Json(""));
    EXPECT_EQ(Cast<E::Job>("cook"), Json("cook"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "Failed.Check Data Type : int\n\"\" cannot be read as int\n"
        "Failed.Check Data Type : E+Job\n\"cook\" cannot be read as E+Job\n");
}

} // namespace
