// The checks of heroes and of everything that makes them stronger.
#include "data/validation/TableValidator.h"

#include "engine/base/Json.h"
#include "engine/base/Parse.h"

#include <algorithm>
#include <cmath>

namespace {

// Passive skills are keyed "passive_1" up to this number.
constexpr int passiveCount = 5;
// Each per-star list of a figure needs this many entries.
constexpr std::size_t figureStars = 5;
// The sum of all dice chances, in parts of 10000.
constexpr int certainty = 10000;

// Text that does not parse gives false instead of an exception, and so does valid JSON of another
// kind, such as an array or a bare number.
bool IsJsonObject(const std::string& text)
{
    try {
        return Json::Parse(text).IsObject();
    } catch (const JsonError&) {
        return false;
    }
}

/// Skill parameters are numbers, or numbers written as texts.
bool HoldsNumber(const std::string& parameters, std::string_view key)
{
    // This guard must come first, because the Parse below has no handler and would throw on
    // malformed text.
    if (!IsJsonObject(parameters))
        return false;
    const Json object = Json::Parse(parameters);
    const Json* value = object.Find(key);
    // Dump turns a bare number into text, so 5 and "5" go through the same parser. A missing key
    // leaves the pointer null and gives false.
    return value && TryParseFloat(value->IsString() ? value->AsString() : value->Dump());
}

/// The hero whose active or enhance skill this is.
const CharacterListInformation* OwnerOf(const CharacterSkillInformation& skill)
{
    constexpr std::string_view enhance = "enhance_";
    const std::string_view index = skill.index;
    // Both "3" and "enhance_3" lead to hero 3. An id such as "passive_1" keeps its prefix and is
    // looked up whole, so it finds no owner unless a hero has that very id.
    const std::string_view id = index.starts_with(enhance) ? index.substr(enhance.size()) : index;
    return DataManager::GetData<CharacterListInformation>(std::string(id));
}

} // namespace

void TableValidator::CheckHeroes()
{
    // The starting hero, the two that the tutorial points at, and the event's.
    for (const int id : {3, 1, 2, 21})
        Needs<CharacterListInformation>(id);
    // A hero's item, texts, skill rows, templates and art are checked by the hero pieces test,
    // which names all that one lacks at once.
    for (const auto& row : Rows<CharacterListInformation>()) {
        Expect(row.job != E::Job::all, row, "job", "a hero has one job");
        Positive(row, "atk", row.atk > 0);
        Positive(row, "hp", row.hp > 0);
        Positive(row, "atk_speed", row.atk_speed > 0);
        Positive(row, "range", row.range > 0);
    }

    for (int grade = 1; grade <= passiveCount; ++grade) {
        const auto* row = Needs<CharacterSkillInformation>("passive_" + std::to_string(grade));
        // Without the row there are no parameters to look into, but the remaining passives are
        // still checked.
        if (!row)
            continue;
        // The last passive has a value for each kind of job.
        const auto keys = grade < passiveCount
            ? std::vector<std::string>{"value"}
            : std::vector<std::string>{"tanker_value", "attacker_value", "suppoter_value"};
        // The keys are matched letter for letter, so "suppoter_value" must keep the spelling that
        // the data uses.
        for (const std::string& key : keys)
            Expect(HoldsNumber(row->skill_json, key), *row, "skill_json",
                '"' + key + "\" must be a number");
    }
    for (const auto& row : Rows<CharacterSkillInformation>()) {
        // The hero pieces test covers the texts of skills that belong to a hero; those without an
        // owner, such as the passives, are checked here.
        if (!OwnerOf(row)) {
            Text(row, "name_loc_id", row.name_loc_id);
            Text(row, "desc_loc_id", row.desc_loc_id);
        }
        Expect(IsJsonObject(row.skill_json), row, "skill_json", "must be a JSON object");
        // The raw text is searched, so even a valid JSON escape such as \n is rejected.
        Expect(row.skill_json.find('\\') == std::string::npos, row, "skill_json",
            "a chart would drop the backslash");
        // The condition is a cool-down basis or an attack count, which a passive does not need, so
        // a passive may leave it at 0.
        if (row.category != E::SkillCategory::passive)
            Positive(row, "condition", row.condition > 0);
    }
}

// Columns that differ by rarity are checked in one pass for each rarity. The level cap is shared
// by all rarities, so it gets a single pass at the end, which keeps a bad row from being reported
// once per rarity.
void TableValidator::CheckHeroGrowth()
{
    Levels<CharacterLvUpInformation>();
    Levels<CharacterBreakLvInformation>();
    for (const auto rarity : E::Values<E::Rarity>()) {
        const std::string column = E::ToString(rarity);
        for (const auto& row : Rows<CharacterLvUpInformation>())
            Positive(row, column, ByRarity(rarity, row.normal, row.rare, row.epic, row.legend) > 0);

        // The count restarts for each rarity and skips the rows of others, so the rarities may be
        // interleaved in the table.
        int stars = 0;
        for (const auto& row : Rows<CharacterStarUpInformation>()) {
            if (row.char_rarity != rarity)
                continue;
            // The count advances by one per row whatever the row holds. Stars 1, 3, 4 therefore
            // fail twice, as 3 meets 2 and 4 meets 3.
            Expect(row.char_star == ++stars, row, "char_star",
                "a rarity's stars must count up from 1");
            Positive(row, "char_star_up_delta", row.char_star_up_delta > 0);
        }
        // GetMaxGrade takes the rarity's last row, which is the top star only if the order checked
        // above holds. It throws when the rarity has no row at all.
        const int topGrade = CharacterStarUpData::GetMaxGrade(rarity);
        for (const auto& row : Rows<CharacterBreakLvInformation>()) {
            Positive(row, column, ByRarity(rarity, row.normal, row.rare, row.epic, row.legend) > 0);
            // The column is shared, so the rarity with the lowest top star sets the limit: with
            // tops of 5, 6, 7 and 8, a requirement of 6 already fails.
            Expect(row.char_break_star <= topGrade, row, "char_break_star",
                "a " + column + " hero cannot have that many stars");
        }
    }

    int cap = 0;
    for (const auto& row : Rows<CharacterBreakLvInformation>()) {
        Expect(
            row.char_break_lv > cap, row, "char_break_lv", "each break must raise the level cap");
        // The cap must itself be a row of the level table, so breaks cannot allow levels that the
        // table does not know.
        Refers<CharacterLvUpInformation>(row, "char_break_lv", row.char_break_lv);
        cap = row.char_break_lv;
    }
}

void TableValidator::CheckCommonStats()
{
    for (const auto stat : E::Values<E::StatType>())
        Needs<CommonStatInformation>(stat);
    for (const auto& row : Rows<CommonStatInformation>()) {
        const std::size_t segments = row.ref_level.size();
        // The count is tested first because front() must not be called on an empty list. Equal
        // neighbours count as sorted, so 0, 100, 100 passes.
        Expect(segments > 0 && row.ref_level.front() <= 1 && std::ranges::is_sorted(row.ref_level),
            row, "ref_level", "must ascend from level 0 or 1, or the first levels are free");
        // The lists run in parallel with ref_level, one entry for each segment, so a shorter one
        // would leave a segment without its value.
        Length(row, "base_stat", row.base_stat.size(), segments);
        Length(row, "stat_lv_up_delta", row.stat_lv_up_delta.size(), segments);
        Length(row, "base_gold_cost", row.base_gold_cost.size(), segments);
        Length(row, "gold_delta", row.gold_delta.size(), segments);
        // Only the last entry is tested, and the emptiness test has to precede back().
        Positive(row, "max_stat_lv", !row.max_stat_lv.empty() && row.max_stat_lv.back() > 0);
        // A purchase that crosses into a segment prices lower levels by it, so all must be
        // positive.
        Positive(row, "base_gold_cost",
            std::ranges::all_of(row.base_gold_cost, [](const BigInt& cost) { return cost > 0; }));
        // Zero is allowed here, unlike for the base cost: it keeps the price flat within a
        // segment.
        Expect(std::ranges::all_of(row.gold_delta, [](const BigInt& delta) { return delta >= 0; }),
            row, "gold_delta", "must not be negative");
    }
}

void TableValidator::CheckAccountGrowth()
{
    Levels<AccountLvUpInformation>();
    for (const auto& row : Rows<AccountLvUpInformation>())
        Positive(row, "exp_acc_delta", row.exp_acc_delta > 0);

    // Buff levels start at 0, unlike the other level tables here, so the first level is passed
    // explicitly.
    Levels<AdsBuffInformation>(0);
    for (const auto& row : Rows<AdsBuffInformation>()) {
        Positive(row, "lv_up_monster_kill", row.lv_up_monster_kill > 0);
        Positive(row, "bonus_buff_lv_up_value", row.bonus_buff_lv_up_value > 0);
    }
}

void TableValidator::CheckEquipment()
{
    for (const auto type : E::Values<E::EquipType>())
        Needs<EquipTypeInfoInformation>(type);
    for (const auto& row : Rows<EquipListInformation>()) {
        Text(row, "name_text_id", row.name_text_id);
        Positive(row, "exp_value", row.exp_value > 0);
    }

    Levels<EquipLvUpInformation>();
    for (const auto rarity : E::Values<E::Rarity>()) {
        const std::string column = "rarity_" + E::ToString(rarity);
        // A BigInt lets the sum pass the 32-bit limit without overflowing, so the test after the
        // loop sees the true total. It starts anew for each rarity.
        BigInt total;
        for (const auto& row : Rows<EquipLvUpInformation>()) {
            const int cost = ByRarity(
                rarity, row.rarity_normal, row.rarity_rare, row.rarity_epic, row.rarity_legend);
            Positive(row, column, cost > 0);
            total += cost;
        }
        // Since each cost must be positive, a total that fits an int means that the sum up to any
        // lower level fits as well.
        Expect(total.FitsInt(), DataManager::GetLastData<EquipLvUpInformation>(), column,
            "the sum of all levels exceeds 32 bits");
    }
}

void TableValidator::CheckArtifacts()
{
    // Holds the end of each rarity's last band so far. A rarity not seen yet reads as 0, so its
    // first band must begin at 1; after 1 to 20 the next begins at 21. Once the loop ends, it
    // holds each rarity's top level, which the artifact loop needs.
    std::map<E::Rarity, std::int64_t> topLevel;
    for (const auto& row : Rows<ArtiLvupProbInformation>()) {
        Expect(row.min_lv == topLevel[row.arti_rarity] + 1 && row.max_lv >= row.min_lv, row,
            "min_lv", "each band must begin where the rarity's last one ended");
        topLevel[row.arti_rarity] = row.max_lv;
        Positive(row, "lvup_prob", row.lvup_prob > 0);
        Positive(row, "lvup_need", row.lvup_need > 0);
    }

    std::map<E::Rarity, std::int64_t> levelSum;
    for (const auto& row : Rows<ArtiListInformation>()) {
        Text(row, "name_text_loc", row.name_text_loc);
        // Looking up a rarity without bands inserts 0, which fails this test.
        Expect(
            topLevel[row.rarity] > 0, row, "rarity", "Arti_lvup_prob has no band of this rarity");
        Expect(row.job != E::Job::all, row, "job",
            "only a hero's own job counts, so this helps nobody");
        // Adds up the levels that all artifacts of a rarity can reach together: three artifacts
        // with a top level of 50 make 150.
        levelSum[row.rarity] += topLevel[row.rarity];
    }

    Levels<GachaArtiInformation>();
    for (const auto& row : Rows<GachaArtiInformation>()) {
        Positive(row, "need_ticket", row.need_ticket > 0);
        Positive(row, "gacha_lvup_value", row.gacha_lvup_value > 0);
        // The loop over the artifacts must have finished, or the sum would be too low. With a sum
        // of 150, a requirement of 150 passes and 151 could never be met.
        Expect(row.gacha_lvup_value <= levelSum[row.arti_rarity], row, "gacha_lvup_value",
            "the artifacts of this rarity cannot reach that many levels");
    }
}

void TableValidator::CheckDice()
{
    float chances = 0;
    for (const auto& row : Rows<DiceAddStatInformation>()) {
        Positive(row, "prob", row.prob > 0);
        Expect(row.min_stat <= row.max_stat, row, "max_stat", "must not be below min_stat");
        Expect(row.rarity != E::DiceRarity::D, row, "rarity", "D stands for an empty slot");
        chances += row.prob;
    }
    // The tolerance absorbs the rounding of float sums: 9999.75 passes, while 9999.5 is already
    // too far off.
    Expect(std::abs(chances - certainty) < 0.5f, DataManager::GetLastData<DiceAddStatInformation>(),
        "prob", "the chances must sum to 10000");

    // A setting that yields no list counts as no slots, so the checks below still run.
    const auto slotStars = IntsSetting("dice_add_stat_star").value_or(std::vector<int>());
    // Anything from none to all of the slots can be locked, hence the <=: five slots need the six
    // settings dice_unlock_0 to dice_unlock_5.
    for (std::size_t locked = 0; locked <= slotStars.size(); ++locked)
        PositiveSetting("dice_unlock_" + std::to_string(locked));
    for (const auto rarity : E::Values<E::Rarity>()) {
        const std::string key = "dice_" + E::ToString(rarity) + "_option_num";
        // std::ssize is signed, so a negative setting is compared as it is instead of turning into
        // a huge unsigned number.
        Expect(Utility::GetGlobalSettingInt(key) <= std::ssize(slotStars),
            {E::Chart::Data_const, key}, "value", "dice_add_stat_star has fewer slots");
    }
}

void TableValidator::CheckFigures()
{
    for (const auto& row : Rows<FigureListInformation>()) {
        Text(row, "title_locale", row.title_locale);
        Length(row, "star_up_value", row.star_up_value.size(), figureStars);
        Length(row, "star_up_need_coin", row.star_up_need_coin.size(), figureStars);
        Length(row, "star_up_prob", row.star_up_prob.size(), figureStars);
        Positive(row, "star_up_prob",
            std::ranges::all_of(row.star_up_prob, [](float chance) { return chance > 0; }));
        // The size test guards the two index accesses. The comparison is strict, so a range with
        // equal ends is rejected.
        Expect(row.enhance_value.size() == 2 && row.enhance_value[0] < row.enhance_value[1], row,
            "enhance_value", "must be a range from low to high");
        Positive(row, "enhance_need_coin", row.enhance_need_coin > 0);
        // For this open type the star conditions are stage numbers. Only the last is compared,
        // which covers the others as long as they ascend. The bound is strict: if the last stage
        // is 500, 499 passes and 500 fails.
        if (row.open_type == E::FigureOpenType::stage_clear && !row.star_up_value.empty())
            Expect(row.star_up_value.back() < DataManager::GetLastIndex<StageInformation>(), row,
                "star_up_value", "that stage cannot be reached");
    }
}
