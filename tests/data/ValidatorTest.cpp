/*
 * Runs the validator on the shipped tables, where it must find nothing, and on damaged ones, where
 * it must find everything. The second test breaks many cells and rows, loads once and looks for
 * the place of each fault in one report, so no fault may hide another.
 */
#include "data/validation/TableValidator.h"
#include "support/ShippedTables.h"

#include <fmt/ranges.h>

using Validator = ShippedTables;

TEST_F(Validator, TheShippedTablesAgreeWithEachOther)
{
    for (const std::string& fault : TableValidator::Validate())
        ADD_FAILURE() << fault;
}

TEST_F(Validator, NamesTheChartRowAndColumnOfEachFault)
{
    using enum E::Chart;
    struct Damage {
        E::Chart chart;
        std::string row, column, value;
    };
    // Read from the table before the damage, so the test follows the last quest when more are
    // added.
    const std::string lastQuest = DataManager::GetLastData<QuestGuideInformation>().index;
    // The values are JSON text, hence the quotes inside the raw strings. Each is one that the load
    // accepts, so it is left to the validator to object.
    const Damage damages[] = {
        {Item_info, "dungeon_exp_key", "item_type", R"("currency")"},
        {Item_info, "char_piece_epic_empty", "item_type", R"("piece")"},
        {Daily_attendance, "2", "reward_id", R"("summon_rune")"},
        {Reward_box, "box_quest_1", "item_ids", R"(["dia", "box_item_0"])"},
        {Stage, "4", "wave_2_enemy_id", "[999]"},
        {Stage, "5", "regen_time", "0.9"},
        {Stage_reward, "9", "acc_exp_amount", "1000000"},
        {Acc_lv_up, "3", "exp_acc_delta", "0"},
        {Gacha_char, "2", "normal_prob", "1"},
        {Reward_box_adv, "box_item_0", "gold_prob", "10000"},
        {Reward_box_adv, "box_item_1", "dice_prob", "-1"},
        {Figure_list, "figure_rat", "star_up_prob", "[100, 80, 0, 40, 20]"},
        {Character_skill, "passive_5", "skill_json", R"("{\"value\": 5}")"},
        {Character_skill, "passive_2", "name_loc_id", R"("skill_name_99")"},
        {Character_skill, "passive_3", "desc_loc_id", R"("skill_desc_99")"},
        {Arti_lvup_prob, "2", "min_lv", "1"},
        {Quest_guide, "1", "clear_type", R"("char_dice")"},
        {Quest_guide, "2", "clear_type", R"("stage_clear")"},
        {Quest_guide, lastQuest, "clear_type", R"("common_stat_accum")"},
        {Data_const, "piece_comp", "value", R"("0")"},
        {Locale, "ui_text_notify", "kor", R"("알림 {0}")"},
    };
    // Doubled braces print as single ones: the row of stage 5 becomes {"regen_time": 0.9}.
    for (const Damage& damage : damages)
        tables.Set(
            damage.chart, damage.row, fmt::format(R"({{"{}": {}}})", damage.column, damage.value));
    tables.Set(Reward_box_adv, "box_item_2", R"({"char_exp_package": 0})")
        .Set(Content_open, "heros", R"({"guide_quest_lv": 5})");
    // A removed row is reported where its absence is felt: Char_lv_up 7 at row 8, and Stage_reward
    // 12 at stage 12.
    tables.Remove(Char_lv_up, "7").Remove(Stage_reward, "12").Remove(Goto, "ranking");
    // The edits take hold only at Load, so removing pieces does not disturb the table being
    // walked. With no epic melee piece left, the fighter's box has nothing to give for its
    // epic_prob.
    for (const auto& piece : DataManager::GetDataEnumerable<EquipListInformation>()) {
        if (piece.job == E::Job::melee && piece.rarity == E::Rarity::epic)
            tables.Remove(Equip_list, piece.index);
    }
    tables.Load();

    // The newline in front lets the first fault be found in the same way as the others, at the
    // start of a line.
    const std::string report = fmt::format("\n{}", fmt::join(TableValidator::Validate(), "\n"));
    const auto reported = [&](E::Chart chart, std::string_view row, std::string_view column) {
        // An error built with an empty reason gives the place in the validator's own form.
        const std::string place = DataError(chart, row, column, "").what();
        EXPECT_NE(report.find('\n' + place), std::string::npos) << place;
    };
    for (const Damage& damage : damages)
        reported(damage.chart, damage.row, damage.column);
    // The package was set to 0, but the fault is expected at the chance that goes with it.
    reported(Reward_box_adv, "box_item_2", "char_exp_prob");
    reported(Content_open, "heros", "index");
    reported(Char_lv_up, "8", "index");
    reported(Stage, "12", "index");
    reported(Goto, "ranking", "index");
    reported(Reward_box_equip, "box_equip_fighter", "epic_prob");
}
