/*
 * Turns the flat columns of a stage row and a stage reward row into collections that callers can
 * loop over. Ids become wave lists or item rows on the way, and nothing is cached, so each call
 * builds its result anew.
 */
#include "data/tables/StageTables.h"

#include "data/DataManager.h"
#include "data/tables/ItemTables.h"

std::map<int, std::vector<std::string>> StageData::GetWaves(std::string_view index)
{
    const auto& stage = DataManager::Require<StageInformation>(index);
    std::map<int, std::vector<std::string>> waves;
    int number = 0;
    for (const auto* ids : {&stage.wave_1_enemy_id, &stage.wave_2_enemy_id, &stage.wave_3_enemy_id,
             &stage.wave_4_enemy_id, &stage.wave_5_enemy_id, &stage.wave_6_enemy_id}) {
        // The number advances before an absent wave is skipped, so later waves keep their own
        // number: with only waves 1 and 3 present, the keys are 1 and 3.
        ++number;
        if (ids->empty() || ids->front() <= 0)
            continue;
        for (const int id : *ids)
            waves[number].push_back(std::to_string(id));
    }
    return waves;
}

const std::string& StageData::GetMaxStageIndex()
{
    // The last row counts as the highest stage, so the table must stay in ascending order.
    return DataManager::GetLastData<StageInformation>().index;
}

std::array<StageRewardData::Drop, 8> StageRewardData::GetRewardItemInformation(
    const StageRewardInformation& information)
{
    const auto drop = [](std::string_view id, int amount, float chance) {
        // The drop points at the item row and does not own it.
        return Drop{&DataManager::Require<ItemInformation>(id), amount, chance};
    };
    return {
        drop("gold", information.gold_amount, information.gold_prob),
        drop("char_exp", information.char_exp, information.char_exp_prob),
        drop(information.box_1_id, information.box_1_amount, information.box_1_prob),
        drop(information.box_2_id, information.box_2_amount, information.box_2_prob),
        drop("gacha_arti_ticket", information.gacha_arti_ticket_amount,
            information.gacha_arti_ticket_prob),
        drop("dice", information.dice_amount, information.dice_prob),
        drop("acc_exp", information.acc_exp_amount, information.acc_exp_prob),
        drop("equip_exp", information.equip_exp_amount, information.equip_exp_prob),
    };
}
