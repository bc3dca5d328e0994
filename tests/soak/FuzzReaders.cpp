// libFuzzer on everything that reads what the game did not just write itself:
//
//     fuzz_readers --reader=NAME [libFuzzer's options] [CORPUS or INPUT...]
//
// An input either loads or is refused with the reader's own error. Anything else is a fault.
#include "data/DataManager.h"
#include "data/loading/Charts.h"
#include "devtools/converter/Workbook.h"
#include "devtools/converter/ZipArchive.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "player/PlayerData.h"
#include "player/records/RecordStorage.h"
#include "server/rank/BackendRank.h"
#include "services/ServiceSettings.h"

#include <zip.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Seeds = std::vector<std::string>;

// Aborting makes libFuzzer report a crash and keep the input, and unlike assert it also works in
// builds with NDEBUG.
void Require(bool holds, std::string_view what)
{
    if (!holds) {
        fmt::print(stderr, "It does not hold that {}.\n", what);
        std::abort();
    }
}

const TemporaryFolder& Scratch()
{
    // One folder for the whole run, made on first use and removed at a normal exit.
    static const TemporaryFolder folder;
    return folder;
}

fs::path WriteScratch(const std::string& name, std::string_view bytes)
{
    fs::path file = Scratch().Path() / name;
    // The temporary stream closes here, so the file is complete when its path is returned. Writing
    // the same name again replaces the content.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadFile(const fs::path& file)
{
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, not an error.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The input's first line names what the rest is read as.
std::pair<std::string_view, std::string_view> SplitHeading(std::string_view input)
{
    // Without a line break find gives npos, and min turns that into the length: the whole input is
    // the heading and the rest is empty.
    const std::size_t end = std::min(input.find('\n'), input.size());
    // The rest keeps its line break, which JSON skips as white space: "PlayerInformation\n{}"
    // becomes "PlayerInformation" and "\n{}".
    return {input.substr(0, end), input.substr(end)};
}

// Loads a record, saves it, and loads and saves that again. Text that is not JSON is simply passed
// over; a JsonError from the record itself has to start with the record's name; any other
// exception escapes and is reported by libFuzzer.
template <class Record>
void ReadRecord(std::string_view text)
{
    using Storage = RecordStorage<Record>;
    Json stored;
    try {
        stored = Json::Parse(text);
    } catch (const JsonError&) {
        return;
    }
    std::string saved;
    try {
        saved = Storage::ToJson(Storage::FromJson(stored)).Dump();
    } catch (const JsonError& refusal) {
        return Require(std::string_view(refusal.what()).starts_with(Storage::Name()),
            "a refusal names the record");
    }
    // The first save is the yardstick, not the input, because loading may put values right. From
    // then on another round must change nothing, down to the text.
    Require(Storage::ToJson(Storage::FromJson(Json::Parse(saved))).Dump() == saved,
        "a record that loaded can be saved and loaded again");
    const Json written = Json::Parse(saved);
    // Just the keys are compared, since a known field may come back with a corrected value.
    for (const auto& [key, value] : stored.AsObject())
        Require(written.Contains(key), "a save keeps the fields that it does not know");
}

// Finds the record type whose name is in the heading. An unknown name matches none, and the input
// is ignored.
void ReadRecords(std::string_view input)
{
    const auto [name, text] = SplitHeading(input);
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        if (name == RecordStorage<Record>::Name())
            ReadRecord<Record>(text);
    });
}

Seeds RecordSeeds()
{
    Seeds seeds;
    // The path is relative, so the program has to be started in the folder that holds "tests".
    const Json records = Json::Parse(ReadFile("tests/fixtures/player/stored_records.json"));
    for (const auto& [name, record] : records.AsObject())
        seeds.push_back(name + '\n' + record.Dump());
    // Fields of a newer version, and values out of range or naming nothing.
    for (const char* seed : {
             R"(PlayerInformation
{"added": -0.0, "playable_stage": -0.0})",
             R"(PlayerWalletInformation
{"gold": "-1", "dia": "12", "gacha_char_ticket": -3, "boxDict": {"a": -1}, "added": [1]})",
             R"(PlayerInformation
{"playable_stage": 100000, "playing_stage": -5, "account_level": -1, "guide_quest_level": 0,
 "presetDict": {"1": ["3", "99"]}, "portrait_character_index": "99", "added": {"a": null}})",
             R"(PlayerCharacterInformation
{"characterDict": {"3": {"id": "3", "level": 0, "aura": 1}, "99": {"id": "99"}}, "added": 2})",
             R"(PlayerEquipInformation
{"equipementList": [{"id": "nothing", "shine": true}], "added": "x"})",
             R"(PlayerArtiInformation
{"artiDict": {"nothing": {"glow": 1}}})",
             R"(PlayerCommonStatLevelInformation
{"atk_level": -3, "hp_level": 2147483647, "atk_speed_level": -1000000})",
             R"(PlayerInformation
{"gold_dungeon_level": -5, "arti_dungeon_level": 2147483647, "offline_kill_by_minute": 3000000,
 "attendance_count": 8, "daily_attendance_reward_dict": {"0": true}, "figure_list": [{"index":
 "1", "effect_value": 1e30}], "get_figure_coin_remain_total_seconds": -60})",
             R"(PlayerCharacterInformation
{"characterDict": {"3": {"id": "3", "grade": 99, "break_level": -1, "dice_option_list":
 [{"stat_value": -4, "_isLock": 7}]}}})",
             R"(PlayerSummonInformation
{"hero_summon_level": -4, "hero_summon_reward_level": 2147483647,
 "gain_pick_up_summon_reward_exp_dict": {"a": [5, -1]}})",
             R"(PlayerTrackingInformation
{"adsBuffDict": {"BossDamage": {"remainTimeSeconds": -1, "value": 1e30}},
 "dailyQuestDict": {"play_min": -3}, "bonusBuffLevel": 2147483647})",
         })
        seeds.emplace_back(seed);
    // Entries under members that a newer version added to the enumeration of a dictionary's keys
    // load, and are written back as they were.
    using Tracking = PlayerTrackingInformation;
    const Json newerKeys = Json::Parse(R"({"dailyQuestDict": {"raid_clear": 4, "monster_kill": 1},
        "adsBuffDict": {"ShieldWall": {"level": 2}}, "figure_condition_dict": {"99": [1]}})");
    // Stays without a value if the load is refused. The IsObject test in the check below then
    // fails before At is reached, after the refusal has been printed.
    Json written;
    try {
        written = RecordStorage<Tracking>::ToJson(RecordStorage<Tracking>::FromJson(newerKeys));
    } catch (const JsonError& refusal) {
        fmt::print(stderr, "{}\n", refusal.what());
    }
    // Goes through both levels, so "raid_clear" must come back as 4 next to the known
    // "monster_kill", and "ShieldWall" with its level.
    for (const auto& [dictionary, entries] : newerKeys.AsObject())
        for (const auto& [key, entry] : entries.AsObject())
            Require(written.IsObject() && written.Contains(dictionary) &&
                    written.At(dictionary).Contains(key) && written.At(dictionary).At(key) == entry,
                "a save keeps the entries under keys that it does not know");
    seeds.push_back(fmt::format("{}\n{}", RecordStorage<Tracking>::Name(), newerKeys.Dump()));
    return seeds;
}

void ReadCharts(std::string_view input)
{
    const auto [name, text] = SplitHeading(input);
    const std::optional<E::Chart> chart = E::TryParse<E::Chart>(name);
    Json rows;
    try {
        rows = Json::Parse(text);
    } catch (const JsonError&) {
        return;
    }
    if (!chart)
        return;
    // The two forms are tried apart, so that a refusal by the first does not keep the second
    // reader from seeing the rows.
    try {
        Charts::TableFromChart(*chart, rows);
    } catch (const DataError&) {
    }
    try {
        Charts::TableFromJson(*chart, rows);
        // What loads as a table is also turned into chart form and written out, to exercise that
        // direction too.
        Charts::JsonToChart(*chart, rows).Dump();
    } catch (const DataError&) {
    }
}

Seeds ChartSeeds()
{
    Seeds seeds;
    for (const E::Chart chart : E::Values<E::Chart>()) {
        Json rows = Charts::ReadShipped(chart);
        // Two rows show the shape and keep the seeds small. The min matters because resize would
        // pad a shorter chart with empty rows.
        rows.AsArray().resize(std::min<std::size_t>(rows.AsArray().size(), 2));
        // One seed for each of the two forms that ReadCharts tries.
        for (const Json& form : {rows, Charts::JsonToChart(chart, rows)})
            seeds.push_back(E::ToString(chart) + '\n' + form.Dump());
    }
    return seeds;
}

void ReadRanking(std::string_view input)
{
    if (const auto row = BackendRank::ParseRow(1, input)) {
        const std::size_t slots = row->preset_character_index_array.size();
        // The three arrays are read side by side by slot, so a shorter one would be indexed past
        // its end. A row that does not parse gives no value and needs no check.
        Require(row->preset_character_grade_array.size() == slots &&
                row->preset_character_level_array.size() == slots,
            "each hero has a grade and a level");
    }
}

Seeds RankingSeeds()
{
    // The first row has empty slots: "12,,3,,," names heroes in two of six, and the grades and
    // levels list six numbers each. The others bring the largest int, a negative number, direction
    // marks and a cut UTF-8 sequence.
    return {"등불|12|27|3|14|12,,3,,,|1,0,2,0,0,0|9,0,21,0,0,0", "a|3|2147483647|-1|0|3|0|1",
        "\u202enerW\u200b|1|1|1|1|3|0|1", "W\xc3ren|1|1|1|1|3|0|1"};
}

void ReadText(std::string_view input)
{
    // The result is dropped; it is enough that any bytes can be stripped without a fault.
    StripMarkup(input);
    // Both ways of treating markup are laid out, as a literal text keeps the tags that the other
    // interprets.
    for (const bool literal : {false, true}) {
        const TextLayout layout = LayoutText(input,
            {.minSize = 18, .align = TextAlign::Center, .wrap = true, .literal = literal},
            {120, 90});
        for (const PlacedGlyph& glyph : layout.glyphs)
            Require(std::isfinite(glyph.position.x + glyph.position.y), "each glyph has a place");
    }
}

Seeds TextSeeds()
{
    // Colours by name, with six digits and with eight, one inside the other, and tags that are
    // never closed.
    return {"Deals <color=#ffcc00>120%</color> damage.<br>Twice <color=red>a <color=#11223344>day",
        "등불 요새를\n<color=#ff0000>지켜</color> 주세요 × 3"};
}

void ReadSettings(std::string_view input)
{
    // The same file is read twice, by Settings through its path and by ServiceSettings through its
    // folder. Nothing is caught here, so both have to cope with any content without throwing.
    const Settings settings(WriteScratch("services.json", input));
    Require(std::isfinite(settings.GetFloat("Volume")), "a number is finite");
    ServiceSettings::Load(Scratch().Path());
}

Seeds SettingsSeeds()
{
    return {R"({"GlobalLanguage": "kor", "AutoLogin": 1, "Volume": 0.35e0})",
        R"({"webhookUrl": "", "testDiviceIds": ["a"], "stageLeaderboards": ["a", "b", "c"]})"};
}

// The order is part of the seed format: a part's position in the unpacked input decides the name
// it is packed under.
constexpr std::array WorkbookParts{"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
    "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"};
// XML 1.0 does not allow a form feed, so it cannot occur inside a well-formed part.
constexpr char PartSeparator = '\f';

/// A changed byte in a packed file only fails its checksum, so the parts are also fuzzed unpacked.
std::string Pack(const std::vector<std::string>& parts)
{
    const fs::path file = Scratch().Path() / "book.xlsx";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // Parts beyond the sixth are dropped, and missing ones are left out of the archive.
    for (std::size_t at = 0; at < std::min(parts.size(), WorkbookParts.size()); ++at) {
        zip_file_add(archive, WorkbookParts.at(at),
            zip_source_buffer(archive, parts[at].data(), parts[at].size(), 0), 0);
        // The archive starts out empty, so the entry just added has the index "at". Storing skips
        // the work of compressing for each input.
        zip_set_file_compression(archive, at, ZIP_CM_STORE, 0);
    }
    Require(zip_close(archive) == 0, "the parts can be packed");
    return ReadFile(file);
}

void ReadWorkbooks(std::string_view input)
try {
    // XML parts start with '<' and a zip file with "PK", so the first byte tells the forms apart.
    // Both branches become a view, and the packed string behind it lives until the end of this
    // statement, long enough for the call.
    ReadWorkbook(input.starts_with('<') ? Pack(Split(input, PartSeparator)) : input);
} catch (const WorkbookError&) {
}

Seeds WorkbookSeeds()
{
    const std::string packed = ReadFile("tests/fixtures/converter/Dungeon.xlsx");
    ZipArchive archive(packed);
    std::string unpacked;
    for (const char* part : WorkbookParts)
        unpacked += archive.Read(part) + PartSeparator;
    // Proves that unpacking and packing again still gives a readable workbook; otherwise the
    // fuzzer would start from input that is refused at once.
    Require(!ReadWorkbook(Pack(Split(unpacked, PartSeparator))).empty(), "the seed is a workbook");
    return {packed, unpacked};
}

// Ties the name on the command line to the function that takes one input and to the one that makes
// its seeds. The seeds are made after StartWorld, so they may use the tables and records.
struct Reader {
    std::string_view name;
    void (*read)(std::string_view input);
    Seeds (*seeds)();
};

constexpr std::array Readers{Reader{"records", ReadRecords, RecordSeeds},
    Reader{"charts", ReadCharts, ChartSeeds}, Reader{"ranking", ReadRanking, RankingSeeds},
    Reader{"text", ReadText, TextSeeds}, Reader{"settings", ReadSettings, SettingsSeeds},
    Reader{"workbooks", ReadWorkbooks, WorkbookSeeds}};

// Set once at the start, before the first input, and points into the constant table above.
const Reader* chosen = nullptr;

/// A record's defaults come from the tables and from the records before it.
void StartWorld()
{
    // Static, so that the world outlives this function and serves all inputs.
    static World world;
    // Refused inputs are the normal case here, and their messages would bury libFuzzer's own
    // output.
    Log::SetConsoleLevel(Log::Level::Off);
    DataManager::Instance().InitializeLocal();
    PlayerData::Instance().Initialize("fuzzer");
    PlayerData::ForEachRecordType([]<class Record>(std::type_identity<Record>) {
        // Each new record is registered before the next type is made, so later defaults can look
        // it up. The tables have to be loaded by then.
        PlayerData::Instance().RegisterData(RecordStorage<Record>::New());
    });
}

} // namespace

/// Turns `--reader=NAME` into the option that hands libFuzzer that reader's seeds.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    // Without an argument this is empty, matches no reader, and ends in the Require below.
    const std::string_view first = *count > 1 ? (*arguments)[1] : "";
    for (const Reader& reader : Readers)
        if (first == fmt::format("--reader={}", reader.name))
            chosen = &reader;
    Require(chosen != nullptr, "the first argument is --reader=NAME");
    Log::ErrorCount(); // The log has to outlive the world, and so to be made first.
    StartWorld();

    // Static because libFuzzer goes on using the pointer put into the arguments after this
    // function has returned.
    static std::string option = "-seed_inputs=";
    int number = 0;
    // The seeds become files "1", "2" and so on, and the option a list such as
    // "-seed_inputs=DIR/1,DIR/2". pop_back takes off the last comma.
    for (const std::string& seed : chosen->seeds())
        option += WriteScratch(std::to_string(++number), seed).string() + ',';
    option.pop_back();
    (*arguments)[1] = option.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view covers the exact bytes, which need not end in a zero and belong to libFuzzer, so a
    // reader must not keep it after the call.
    chosen->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
