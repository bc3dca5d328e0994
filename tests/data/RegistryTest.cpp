/*
 * Checks how rows become tables by two roads: charts, whose cells are all text, and shipped JSON
 * with typed values. JsonToChart and ChartToJson join the two, and the first test sends every
 * chart there and back. LoadCharts swaps one chart and loads by the first road, while the edits of
 * shipped rows go by the second. The results are read through DataManager, and a load that fails
 * has to leave its tables as they were.
 */
#include "core/text/Localization.h"
#include "support/ShippedTables.h"

using Registry = ShippedTables;

namespace {

Json ShippedChart(const std::string& name)
{
    const auto chart = E::Parse<E::Chart>(name);
    return Charts::JsonToChart(chart, Charts::ReadShipped(chart));
}

/// Loads the shipped tables as charts, with one chart replaced.
void LoadCharts(std::string_view replaced, std::string_view rows)
{
    // The loader asks for each chart by name. The replaced one consists of the given rows alone,
    // with none of its shipped rows left.
    DataManager::Instance().InitializeFromCharts([&](const std::string& name) {
        return name == replaced ? Json::Parse(rows) : ShippedChart(name);
    });
}

// Gives the text of the DataError so that its start can be compared. Another kind of exception
// passes through and fails the test.
std::string FaultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DataError& fault) {
        return fault.what();
    }
    return "no fault";
}

} // namespace

// Comparing with the files also shows that no column is misspelt, left out or unknown.
TEST(Charts, BothRoadsGiveEveryShippedValue)
{
    for (const auto chart : E::Values<E::Chart>()) {
        const Json shipped = Charts::ReadShipped(chart);
        const Json cells = Charts::JsonToChart(chart, shipped);
        const Json readBack = Charts::ChartToJson(chart, cells);
        // An empty chart would pass the loops below with nothing compared.
        ASSERT_FALSE(shipped.AsArray().empty()) << E::ToString(chart);
        for (std::size_t row = 0; row < shipped.AsArray().size(); ++row) {
            const auto& members = shipped.AsArray()[row].AsObject();
            const Json& result = readBack.AsArray().at(row);
            // Equal counts, together with every shipped name found below, mean that the way back
            // adds no column.
            ASSERT_EQ(members.size(), result.AsObject().size()) << E::ToString(chart) << result;
            for (const auto& [name, value] : members)
                ASSERT_EQ(result.At(name), value) << E::ToString(chart) << result;
            // The way back alone would not show a cell that had kept its number type.
            for (const auto& [name, cell] : cells.AsArray()[row].AsObject())
                ASSERT_TRUE(cell.IsString()) << name;
        }
    }
}

TEST_F(Registry, ChartCellsAreConvertedByTheirColumnsRules)
{
    // The "|" of a Locale cell becomes a line break.
    LoadCharts("Locale", R"([{"index": "two", "kor": "하나|둘", "eng": "one|two"}])");
    EXPECT_EQ(Utility::ToText("two"), "하나\n둘");

    // A space before 1.5 and a plus sign before 4 are accepted, and so are empty texts. After the
    // JSON is parsed the skill_json cell still has a backslash before each quote, and the column's
    // rule takes these away.
    LoadCharts("Character_skill",
        R"([{"index": "3", "name_loc_id": "", "category": "enhance", "desc_loc_id": "",
        "cool_delay_time": " 1.5", "condition": "+4", "skill_json": "{\\\"range\\\":6}"}])");
    EXPECT_EQ(DataManager::Require<CharacterSkillInformation>(3).skill_json, R"({"range":6})");

    // The chart's column "doppable" fills the member droppable.
    LoadCharts("Item_info",
        R"([{"index": "gold", "item_name_locale_id": "", "item_desc_locale_id": "", "item_type": "key",
        "item_rarity": "epic", "icon_name": "", "sort_order": "1", "doppable": "7"}])");
    EXPECT_EQ(DataManager::Require<ItemInformation>("gold").droppable, 7);
}

TEST_F(Registry, ShippedRowsTakeDefaultsMemberNumbersAndLongIntegers)
{
    // The number 3 stands for a member of the rarity enum, hp has more digits than a 64-bit
    // integer holds, "spare" is no known column and is passed over, and show is left to its
    // default.
    tables
        .Replace(E::Chart::Char_list,
            R"([{"index": "9", "rarity": 3, "hp": 100000000000000000000001, "spare": 1}])")
        .Load();
    const auto& hero = DataManager::GetLastData<CharacterListInformation>();
    EXPECT_EQ(hero.rarity, E::Rarity::legend);
    EXPECT_EQ(hero.hp, BigInt::Pow(10, 23) + 1);
    EXPECT_EQ(hero.show, 0);
}

TEST_F(Registry, AFaultNamesItsPlaceAndLeavesTheEarlierTablesStanding)
{
    const auto* before = DataManager::GetData<ItemInformation>("gold");
    // In turn: an empty part in a list, a number one above the largest int, an absent column, a
    // row without an index, which is named by its place counted from 1, and an index used twice.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"index": "a", "item_ids": "dia", "amounts": "1,,2"}])",
            R"(row "a", column "amounts")"},
        {R"([{"index": "a", "item_ids": "dia", "amounts": "2147483648"}])",
            R"(row "a", column "amounts")"},
        {R"([{"index": "a", "amounts": "1"}])", R"(row "a", column "item_ids")"},
        {R"([{"item_ids": "dia", "amounts": "1"}])", R"(row "#1", column "index")"},
        {R"([{"index": "a", "item_ids": "", "amounts": "1"}, {"index": "a", "item_ids": "", "amounts": "1"}])",
            R"(row "a", column "index")"}};
    for (const auto& [rows, place] : cases) {
        const std::string fault = FaultOf([&] { LoadCharts("Reward_box", rows); });
        // Only the start is compared, which leaves the wording of the reason free.
        EXPECT_TRUE(fault.starts_with(std::string("Reward_box, ") + place)) << fault;
    }
    EXPECT_THROW(LoadCharts("Shop", R"({"error": 1})"), DataError);
    EXPECT_THROW(tables.Set(E::Chart::Item_info, "gold", R"({"item_type": 99})").Load(), DataError);
    // The address is compared, not the content: the same pointer means that none of the failed
    // loads replaced the table.
    EXPECT_EQ(DataManager::GetData<ItemInformation>("gold"), before);
}

TEST_F(Registry, AbsentKeysGiveNullUnlessRequired)
{
    // Keys are matched with their case.
    EXPECT_EQ(DataManager::GetData<ItemInformation>("Gold"), nullptr);
    EXPECT_EQ(DataManager::GetData<ItemInformation>(""), nullptr);
    EXPECT_EQ(DataManager::GetData<ItemInformation>(E::CurrencyType::dia)->index, "dia");
    EXPECT_THROW(DataManager::Require<StageInformation>(0), DataError);
    // An empty Shop loads without a fault; only asking for its last row is one. The setting 1.5 is
    // refused as an int and not cut to 1.
    tables.Replace(E::Chart::Shop, "[]").Setting("piece_comp", "1.5").Load();
    EXPECT_THROW(DataManager::GetLastData<ShopInformation>(), DataError);
    EXPECT_THROW(Utility::GetGlobalSettingInt("piece_comp"), DataError);
    EXPECT_EQ(Utility::GetGlobalSettingFloat("piece_comp"), 1.5f);
}

TEST(Texts, ComeFromTheShippedFileUntilTheTablesLoadAndFollowTheSetting)
{
    const World world;
    int changes = 0;
    Localization::Instance().changed.Subscribe([&] { ++changes; });
    EXPECT_EQ(Utility::ToText("ui_text_notify"), "알림");
    Localization::Instance().SetGlobalLanguage(E::Language::eng);
    EXPECT_EQ(Utility::ToText("ui_text_notify"), "Notice");

    TableEdits()
        .Replace(E::Chart::Locale,
            R"([{"index": "n", "kor": "{0}개", "eng": "{0:N0} left"}, {"index": "blank", "eng": "null"}])")
        .Load();
    // Since the subscription the language was set once and the tables were loaded once.
    EXPECT_EQ(changes, 2);
    // With the setting at "fra" the English text is given, and N0 groups the thousands.
    Settings::Current().SetString("GlobalLanguage", "fra");
    EXPECT_EQ(Utility::ToText("n", 1200), "1,200 left");
    // A cell of "null" counts as no text, so the key itself is shown. The same holds for a key
    // that the loaded Locale lacks: the shipped text no longer stands in for it.
    EXPECT_EQ(Utility::ToText("blank"), "blank");
    EXPECT_EQ(Utility::ToText("ui_text_notify"), "ui_text_notify");
}
