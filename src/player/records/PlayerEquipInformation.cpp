/*
 * Grants pieces of equipment, levels them and works out their stat value and what they yield as
 * material. A piece stores its id, level and experience, while rarity, job and type are read from
 * its table row each time.
 */
#include "player/records/PlayerEquipInformation.h"

#include "data/Tables.h"
#include "player/Counting.h"
#include "player/rules/EquipUtility.h"
#include "player/rules/QuestUtility.h"

namespace {

const EquipListInformation& Row(const std::string& id)
{
    return DataManager::Require<EquipListInformation>(id);
}

int TopLevel()
{
    return DataManager::GetLastIndex<EquipLvUpInformation>();
}

} // namespace

E::Rarity EquipInformation::GetRarity() const
{
    return Row(id).rarity;
}

E::Job EquipInformation::GetJob() const
{
    return Row(id).job;
}

E::EquipType EquipInformation::GetEquipType() const
{
    return Row(id).type;
}

float EquipInformation::GetCombarPower() const
{
    const EquipListInformation& row = Row(id);
    return Equip::Utility::GetEquipStatValue(level, row.type, row.rarity);
}

int EquipInformation::GetExpValue() const
{
    const EquipListInformation& row = Row(id);
    // A piece that was never levelled yields its table value alone, whatever experience it holds.
    if (level <= 1)
        return row.exp_value;
    // The sum ends one level below the current one, as that was the last price paid: a piece at
    // level 3 counts levels 1 and 2.
    const BigInt spent = Equip::Utility::GetEquipLevelUpSumValue(1, level - 1, row.rarity);
    const BigInt hundredths =
        std::max(spent - exp, BigInt()) * Utility::GetGlobalSettingInt("equip_material_exp");
    // The setting is a percentage, so the product is in hundredths and is scaled back here.
    const float refund = hundredths.ToFloat() * 0.01f;
    return (BigInt::FromDouble(static_cast<double>(refund)) + row.exp_value).ToInt();
}

void EquipInformation::AddExp(int value)
{
    AddToCount(exp, value);
    level = std::min(level, TopLevel());
    // With prices of 10 and 20, a level 1 piece holding 35 reaches level 3 and keeps 5. At the top
    // level the loop stops and the rest stays as experience.
    while (CanLevelUp()) {
        exp -= Equip::Utility::GetEquipLevelUpValue(level, GetRarity());
        ++level;
        Quest::Utility::GuideTracking(E::QuestClearType::equip_lv_up, 1);
    }
}

bool EquipInformation::CanLevelUp() const
{
    return level < TopLevel() && exp >= Equip::Utility::GetEquipLevelUpValue(level, GetRarity());
}

void PlayerEquipInformation::GetEquipement(const std::string& id, int amount)
{
    // Built first, so that a piece that the tables lack never reaches the record.
    EquipInformation piece{.id = Row(id).index, .level = 1};
    // Only the first grant of an id can mark pieces as new, and not even that one when such a
    // piece is already held.
    if (std::ranges::find(gainEquipementList, id) == gainEquipementList.end()) {
        gainEquipementList.push_back(id);
        piece.isNew =
            std::ranges::find(equipementList, id, &EquipInformation::id) == equipementList.end();
    }
    // Every piece is a separate copy at the end, so existing positions stay valid. A negative
    // amount adds none.
    equipementList.insert(
        equipementList.end(), static_cast<std::size_t>(std::max(amount, 0)), piece);
}

EquipInformation& PlayerEquipInformation::GetEquipementInformation(int position)
{
    return equipementList.at(static_cast<std::size_t>(position));
}
