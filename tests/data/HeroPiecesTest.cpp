// A hero is a row of Char_list and a dozen pieces elsewhere that nothing else names. This is the
// one check of all of them, so that a new hero fails here alone, with everything that it still
// lacks.

#include "engine/base/Assets.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/Templates.h"
#include "support/ShippedTables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

/// What the code, the tables and the templates ask for and the hero does not have.
std::vector<std::string> MissingPieces(const CharacterListInformation& hero)
{
    std::vector<std::string> missing;
    // A piece is noted down only when it is absent. The answer goes back to the caller, so that
    // checks which build on this piece can be skipped when it is not there.
    const auto need = [&](bool present, std::string piece) {
        if (!present)
            missing.push_back(std::move(piece));
        return present;
    };
    // A text counts as present when its Locale row exists; what the row says in either language is
    // not looked at.
    const auto text = [&](const std::string& key) {
        need(DataManager::GetData<LocalizationInformation>(key) != nullptr,
            fmt::format("Locale row \"{}\"", key));
    };
    const auto file = [&](const std::string& path) { need(Assets::Exists(path), path); };

    // Without it the summons pass the hero by.
    need(DataManager::GetData<ItemInformation>("character_" + hero.index) != nullptr,
        fmt::format("Item_info row \"character_{}\"", hero.index));
    text(hero.name_loc_id);
    // Two skills belong to each hero: hero "3" needs the rows "3" and "enhance_3", each with a
    // name, a description and an icon.
    for (const std::string& skill : {hero.index, "enhance_" + hero.index}) {
        const auto* row = DataManager::GetData<CharacterSkillInformation>(skill);
        need(row != nullptr, fmt::format("Character_skill row \"{}\"", skill));
        // Without the row its text keys are unknown, so they are built from the skill:
        // "enhance_90" asks for "skill_name_enhance_90". The list is then complete at once and
        // does not grow after the row is added.
        text(row ? row->name_loc_id : "skill_name_" + skill);
        text(row ? row->desc_loc_id : "skill_desc_" + skill);
        file("Art/Growth/ui_icon_skill_" + skill + ".svg");
    }

    // "Hero_Lark" is drawn by Art/Actors/Hero_Lark.svg and built from Templates/Heroes/Lark.json.
    const std::string templates =
        "Templates/Heroes/" + hero.prefab_name.substr(hero.prefab_name.find('_') + 1) + ".json";
    // A prefab name without an underscore is kept whole in the path, since npos + 1 wraps to 0.
    // The file is loaded only once it is known to exist, so an absent one becomes an entry of the
    // list.
    if (need(Assets::Exists(templates), templates)) {
        const DataReader entry = DataReader::Load(templates)[hero.prefab_name];
        // The children are looked at only when the template is there, so a lost template is named
        // once and not again for "Active" and "Enhance". One component of whatever kind is enough
        // for a child.
        if (need(entry.Exists(), fmt::format("template \"{}\" in {}", hero.prefab_name, templates)))
            for (const char* skill : {"Active", "Enhance"})
                need(!entry["children"][skill]["components"].Keys().empty(),
                    fmt::format("a kit's component on the child \"{}\" of \"{}\"", skill,
                        hero.prefab_name));
    }
    // The shot is looked up by name among the current templates, so unlike the hero's own template
    // it is not tied to one file.
    need(Templates::Current().Has(hero.prefab_weapon),
        fmt::format("template \"{}\" (its shot)", hero.prefab_weapon));
    // The cells hold bare names, and the folder and the ending are added here. An empty card name
    // therefore asks for "Art/UnitCard/.svg" and is not passed over.
    file("Art/Actors/" + hero.prefab_name + ".svg");
    file("Art/Fx/" + hero.prefab_weapon + ".svg");
    file("Art/UnitCard/" + hero.face_card_name + ".svg");
    file("Art/UnitCard/" + hero.inven_card_name + ".svg");
    return missing;
}

// Gives an empty string for a complete hero, so that a test can compare with "" and a failure
// prints the whole list.
std::string MissingOf(const CharacterListInformation& hero)
{
    const std::vector<std::string> missing = MissingPieces(hero);
    return missing.empty() ? ""
                           : fmt::format("hero {} ({}) lacks: {}", hero.index, hero.prefab_name,
                                 fmt::join(missing, ", "));
}

/// The two pages that count the heroes by hand, read from the source tree.
struct HandWrittenPages {
    // Both pages are read as the object is made. The paths are relative, so this works only when
    // the program runs from the source folder.
    std::string readme = Read("README.md");
    std::string skills = Read("docs/skills.md");

    static std::string Read(const char* path)
    {
        // A file that does not open leaves an empty string and raises nothing, so whoever makes
        // the pages has to test them for being empty.
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

/// What the README's hero count and the table from hero to kit in docs/skills.md say wrong.
std::string StalePages(const HandWrittenPages& pages)
{
    const auto heroes = DataManager::GetDataEnumerable<CharacterListInformation>();
    std::vector<std::string> stale;
    // The README counts only the heroes whose show is not 0, while the table in docs/skills.md is
    // held against every row.
    const auto released = std::ranges::count_if(heroes, [](const auto& hero) { return hero.show; });
    std::smatch count;
    // The \s+ lets the sentence break over a line on either side of the number. The match keeps
    // iterators into pages.readme, which has to outlive it.
    if (!std::regex_search(pages.readme, count, std::regex(R"(It has\s+(\d+)\s+heroes)")))
        stale.push_back("README.md does not say \"It has N heroes\"");
    else if (count[1] != std::to_string(released))
        stale.push_back(fmt::format("README.md says {} heroes, not {}", count[1].str(), released));
    for (const auto& hero : heroes) {
        const auto* name = DataManager::GetData<LocalizationInformation>(hero.name_loc_id);
        // The row to look for contains the English name, so without a Locale row there is nothing
        // to compare. That is reported, and the remaining heroes are still checked.
        if (!name) {
            stale.push_back(
                fmt::format("docs/skills.md cannot name hero {} until Locale has \"{}\"",
                    hero.index, hero.name_loc_id));
            continue;
        }
        const std::string row = fmt::format("| {} | {} |", hero.index, name->eng);
        // The newline in front ties the row to the start of a line. Whatever follows the second
        // cell is free, so the table may have more columns: "| 3 | Pip |" is found in a longer row
        // too.
        if (pages.skills.find("\n" + row) == std::string::npos)
            stale.push_back(fmt::format("docs/skills.md has no row \"{}\"", row));
    }
    // The README's fault comes first and the heroes follow in table order. No faults give an empty
    // string.
    return fmt::format("{}", fmt::join(stale, "; "));
}

} // namespace

using HeroPieces = ShippedTables;

TEST_F(HeroPieces, EveryHeroHasAllOfThem)
{
    // An EXPECT lets the loop go on, so one run names every incomplete hero and not just the
    // first.
    for (const auto& hero : DataManager::GetDataEnumerable<CharacterListInformation>())
        EXPECT_EQ(MissingOf(hero), "");
}

TEST_F(HeroPieces, AHeroWithOnlyItsRowIsToldEverythingInOneMessage)
{
    // Hero 90 has nothing but its row, while hero 3 loses three pieces. Set changes only the
    // members it is given: hero 3 keeps its prefab name, which the message below shows.
    tables
        .Set(E::Chart::Char_list, "90",
            R"({"name_loc_id": "hero_name_90", "prefab_name": "Hero_Nobody",
                "prefab_weapon": "Shot_Nobody", "face_card_name": "face_90",
                "inven_card_name": "portrait_90"})")
        .Set(E::Chart::Char_list, "3", R"({"name_loc_id": "hero_name_99"})")
        .Remove(E::Chart::Item_info, "character_3")
        .Set(E::Chart::Character_skill, "enhance_3", R"({"desc_loc_id": "skill_desc_99"})")
        .Load();

    const std::string nobody = MissingOf(DataManager::Require<CharacterListInformation>("90"));
    // Each piece is searched for on its own, so the order does not matter here. The keys with
    // "skill_name_" and "skill_desc_" come from the names built for an absent skill row.
    for (const char* piece : {"Item_info row \"character_90\"", "Locale row \"hero_name_90\"",
             "Character_skill row \"90\"", "Character_skill row \"enhance_90\"",
             "Locale row \"skill_name_90\"", "Locale row \"skill_desc_enhance_90\"",
             "Art/Growth/ui_icon_skill_90.svg", "Art/Growth/ui_icon_skill_enhance_90.svg",
             "Templates/Heroes/Nobody.json", "template \"Shot_Nobody\"",
             "Art/Actors/Hero_Nobody.svg", "Art/Fx/Shot_Nobody.svg", "Art/UnitCard/face_90.svg",
             "Art/UnitCard/portrait_90.svg"})
        EXPECT_NE(nobody.find(piece), std::string::npos) << piece << " is not in: " << nobody;

    // The exact text shows that nothing else is reported, and in which order. The key
    // "skill_desc_99" is the one that the row "enhance_3" holds, not one built from the skill's
    // name.
    EXPECT_EQ(MissingOf(DataManager::Require<CharacterListInformation>("3")),
        R"(hero 3 (Hero_Pip) lacks: Item_info row "character_3", Locale row "hero_name_99", )"
        R"(Locale row "skill_desc_99")");
}

TEST_F(HeroPieces, TheReadmeAndTheKitTableNameEveryHero)
{
    const HandWrittenPages pages;
    // Empty pages would make every hero look stale and bury the real cause, so the test stops
    // here.
    ASSERT_FALSE(pages.readme.empty() || pages.skills.empty()) << "run from the source folder";
    EXPECT_EQ(StalePages(pages), "");

    // A 33rd hero that the pages do not know of yet.
    const auto heroes =
        std::ranges::count_if(DataManager::GetDataEnumerable<CharacterListInformation>(),
            &CharacterListInformation::show);
    // Hero 90 is shown and borrows the name of hero 3, so the count rises by one and a table row
    // is lacking. Hero 91 leaves show at 0 and is not counted, but its name has no Locale row.
    tables.Set(E::Chart::Char_list, "90", R"({"name_loc_id": "hero_name_3", "show": 1})")
        .Set(E::Chart::Char_list, "91", R"({"name_loc_id": "hero_name_91"})")
        .Load();
    EXPECT_EQ(StalePages(pages),
        fmt::format(
            R"(README.md says {} heroes, not {}; docs/skills.md has no row "| 90 | Pip |"; )"
            R"(docs/skills.md cannot name hero 91 until Locale has "hero_name_91")",
            heroes, heroes + 1));
}
