// The checks of enemies, stages, dungeons and the ranking.
#include "data/validation/TableValidator.h"

#include "engine/base/Parse.h"

#include <algorithm>

namespace {

// The number of stages must be a multiple of this.
constexpr int stagesPerChapter = 10;
// Distance between the key ranges of two dungeon types, whose first levels are 1001, 2001 and so
// on.
constexpr int dungeonKeyStep = 1000;
/// Twelve hours away at the highest kill rate.
constexpr int mostOfflineKills = 12 * 60 * 700;

// The template name alone marks a boss, so a boss whose prefab_name lacks "_boss" passes for a
// common enemy.
bool IsBoss(const EnemyInformation& enemy)
{
    return enemy.prefab_name.find("_boss") != std::string::npos;
}

} // namespace

void TableValidator::CheckEnemies()
{
    for (const auto& row : Rows<EnemyInformation>()) {
        Text(row, "name_loc_id", row.name_loc_id);
        Positive(row, "hp", row.hp > 0);
        Positive(row, "atk", row.atk > 0);
        Positive(row, "atk_speed", row.atk_speed > 0);
        Positive(row, "move_speed", row.move_speed > 0);
    }
}

// The boss test needs the enemy's row, so an id that Refers cannot resolve is not also tested for
// being a boss.
void TableValidator::CheckBoss(Place place, std::string_view column, const std::string& id)
{
    if (const auto* enemy = Refers<EnemyInformation>(place, column, id))
        Expect(IsBoss(*enemy), place, column, "the enemy is no boss");
}

void TableValidator::CheckBalance(
    Place place, std::string_view column, const std::vector<int>& balance)
{
    Length(place, column, balance.size(), 2);
    // An empty list passes all_of, so only the length check above catches missing values.
    Positive(place, column, std::ranges::all_of(balance, [](int percent) { return percent > 0; }));
}

void TableValidator::CheckStages()
{
    Levels<StageInformation>();
    // With 95 stages the remainder is 5 and the check fails. The last row only serves as the place
    // to report.
    Expect(Rows<StageInformation>().size() % stagesPerChapter == 0,
        DataManager::GetLastData<StageInformation>(), "index", "the last chapter is not whole");
    const auto fieldLimit = static_cast<float>(Utility::GetGlobalSettingInt("max_enemy_num"));
    for (const auto& row : Rows<StageInformation>()) {
        const auto waves = StageData::GetWaves(row.index);
        // GetWaves leaves out absent waves, so an empty map means that none of the six columns
        // starts with a positive id.
        Expect(!waves.empty(), row, "wave_1_enemy_id", "the stage has no wave");
        for (const auto& [number, ids] : waves) {
            // The map key is the original wave number, so key 3 leads back to wave_3_enemy_id even
            // if wave 2 is absent.
            const std::string column = fmt::format("wave_{}_enemy_id", number);
            for (const std::string& id : ids) {
                if (const auto* enemy = Refers<EnemyInformation>(row, column, id))
                    Expect(!IsBoss(*enemy), row, column, "a boss cannot walk in a wave");
            }
        }
        CheckBoss(row, "boss_id", row.boss_id);
        // Rewards are matched by the same key, so every stage needs its own reward row.
        Refers<StageRewardInformation>(row, "index", row.index);
        // Only the whole part counts as enemies, so 0.5 would spawn none. The upper bound is
        // strict: with a limit of 20, 19 passes and 20 fails.
        Expect(row.regen_time >= 1 && row.regen_time < fieldLimit, row, "regen_time",
            "must be at least 1 and below max_enemy_num, or nothing spawns");
        Positive(row, "regen_term", row.regen_term > 0);
        Positive(row, "clear_value", row.clear_value > 0);
        Positive(row, "boss_time", row.boss_time > 0);
        Positive(row, "boss_lv", row.boss_lv > 0);
        Positive(row, "enemy_lv", row.enemy_lv > 0);
        CheckBalance(row, "difficulty_balance_boss", row.difficulty_balance_boss);
        CheckBalance(row, "difficulty_balance_enemy", row.difficulty_balance_enemy);
    }
}

void TableValidator::CheckStageRewards()
{
    // Both settings are percentages. At 100 each, the product reaches 5,040,000,000 before the
    // division brings it back to 504,000, so it has to be computed as BigInt. Dividing last also
    // avoids losing fractions early.
    const BigInt offlineKills = BigInt(mostOfflineKills) *
        Utility::GetGlobalSettingInt("offline_reward_efficiency") *
        Utility::GetGlobalSettingInt("offline_ads_remove_ratio") / (100 * 100);
    for (const auto& row : Rows<StageRewardInformation>()) {
        for (const auto& [column, id] :
            {std::pair{"box_1_id", &row.box_1_id}, std::pair{"box_2_id", &row.box_2_id}}) {
            if (const auto* item = Refers<ItemInformation>(row, column, *id))
                Expect(item->item_type == E::ItemType::box, row, column, "the item is no box");
        }
        Expect(row.box_1_id != row.box_2_id, row, "box_2_id", "the two boxes must differ");
        Positive(row, "gold_amount", row.gold_amount > 0);
        Positive(row, "char_exp", row.char_exp > 0);
        // The drop chance is left out, so the bound assumes that every kill drops. With 504,000
        // kills an amount of 4260 still fits an int, and 4261 does not.
        for (const auto& [column, amount] : {std::pair{"acc_exp_amount", row.acc_exp_amount},
                 std::pair{"gacha_arti_ticket_amount", row.gacha_arti_ticket_amount}})
            Expect((offlineKills * amount).FitsInt(), row, column,
                "an offline reward could exceed 32 bits");
    }
}

void TableValidator::CheckDungeons()
{
    for (const auto type : E::Values<E::DungeonType>())
        Needs<DungeonInformation>((static_cast<int>(type) + 1) * dungeonKeyStep + 1);
    for (const auto& row : Rows<DungeonInformation>()) {
        // An index that is no number becomes 0 and fails the test below.
        const int key = TryParseInt(row.index).value_or(0);
        // Each level needs the one before it, so 1005 asks for 1004 and so on down to 1001, where
        // the remainder of 1 ends the chain.
        if (Expect(key > dungeonKeyStep, row, "index",
                "must be a dungeon's thousand plus the level") &&
            key % dungeonKeyStep != 1)
            Refers<DungeonInformation>(row, "index", key - 1);
        CheckBoss(row, "dungeon_boss_id", row.dungeon_boss_id);
        Rewards(row, "reward_type", row.reward_type, row.reward_value);
        Positive(row, "boss_lv", row.boss_lv > 0);
        CheckBalance(row, "difficulty_balance_boss", row.difficulty_balance_boss);
    }
}

void TableValidator::CheckRankingBands()
{
    // An empty table has no row to blame, so the place is built from the chart alone.
    Expect(!Rows<StageRankingRewardInformation>().empty(), {E::Chart::Stage_ranking_reward, ""}, "",
        "there must be a band");
    // Starting from 0 makes the first band begin at stage 1. After a band of 1 to 10 the next must
    // begin at 11; 10 would overlap and 12 would leave a gap. The 64-bit type keeps the + 1 from
    // overflowing at the largest int.
    std::int64_t covered = 0;
    for (const auto& row : Rows<StageRankingRewardInformation>()) {
        Expect(row.stage_min == covered + 1 && row.stage_max >= row.stage_min, row, "stage_min",
            "each band must begin where the last one ended");
        // This moves on even after a failed test, so the next band is judged against the end that
        // this row really has.
        covered = row.stage_max;
        Reward(row, "reward_id", row.reward_id, row.reward_value);
    }
}
