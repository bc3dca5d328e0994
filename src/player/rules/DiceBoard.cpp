/*
 * Rolls random abilities into a hero's dice slots and keeps the locks that protect them. DiceBoard
 * looks up the hero's record on each call, so the record is the only state. Offer prices a roll by
 * its locks; Roll pays that price, then draws a rarity and an ability for each slot that
 * GetCanRoll allows. The functions in Dice::Utility turn table weights into a rarity, and
 * RefreshAllS renews the stored flag after each roll.
 */
#include "player/rules/DiceBoard.h"

#include "data/Tables.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Utility.h"

namespace {

int RollCost(std::ptrdiff_t locks)
{
    // The price is a setting named after the number of locks: two locks read "dice_unlock_2".
    return Utility::GetGlobalSettingInt("dice_unlock_" + std::to_string(locks));
}

DiceOption DrawOption(E::DiceRarity rarity)
{
    const auto rows = Dice::Utility::GetRows(rarity);
    // `at` throws if the table has no row of this rarity, so every rarity that can be drawn needs
    // at least one.
    const DiceAddStatInformation& row = *rows.at(Random::Game().Index(rows.size()));
    return {row.rarity, row.stat, Random::Game().Range(row.min_stat, row.max_stat)};
}

} // namespace

bool DiceTarget::Matches(const DiceOption& option) const
{
    // "Or better" relies on DiceRarity declaring its members from worst to best.
    return option.rarity >= rarity &&
        (stats.empty() || std::ranges::count(stats, option.stat_type) > 0);
}

CharacterInformation& DiceBoard::Record() const
{
    return PlayerUtil::GetPlayerCharacter().characterDict.at(heroId);
}

int DiceBoard::SlotCount() const
{
    return Utility::GetGlobalSettingInt(
        Format("dice_{0}_option_num", PlayerCharacterInformation::GetRarity(heroId)));
}

int DiceBoard::OpeningGrade(int slot)
{
    return Utility::GetGlobalSettingInts("dice_add_stat_star").at(static_cast<std::size_t>(slot));
}

bool DiceBoard::IsOpen(int slot) const
{
    return Record().grade >= OpeningGrade(slot);
}

const DiceOption* DiceBoard::Option(int slot) const
{
    const std::vector<DiceOption>& options = Record().dice_option_list;
    // The list holds only the slots rolled so far and may be shorter than SlotCount. The pointer
    // leads into the record's vector, so do not keep it across a roll that may append.
    return slot < std::ssize(options) ? &options[static_cast<std::size_t>(slot)] : nullptr;
}

bool DiceBoard::GetCanRoll(int slot) const
{
    // An open slot that has no ability yet can be rolled.
    return IsOpen(slot) && !(Option(slot) && Option(slot)->IsLock());
}

bool DiceBoard::IsFullLock() const
{
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (GetCanRoll(slot))
            return false;
    }
    return true;
}

bool DiceBoard::ToggleLock(int slot)
{
    // An ability of rarity D cannot have its lock changed.
    if (!Option(slot) || Option(slot)->rarity == E::DiceRarity::D)
        return false;
    DiceOption& option = Record().dice_option_list[static_cast<std::size_t>(slot)];
    option.SetLock(!option.IsLock());
    return true;
}

GrowthOffer DiceBoard::Offer() const
{
    GrowthOffer offer{PlayerUtil::GetPlayerWallet().dice,
        RollCost(std::ranges::count_if(Record().dice_option_list, &DiceOption::IsLock))};
    // With nothing left to roll the offer is refused, so no dice are spent on a roll without
    // effect.
    offer.allowed = offer.IsAffordable() && !IsFullLock();
    return offer;
}

DiceBoard::Result DiceBoard::Roll(const std::optional<DiceTarget>& target)
{
    const GrowthOffer offer = Offer();
    if (!offer.allowed)
        return Result::Refused;
    PlayerUtil::GetPlayerWallet().dice -= offer.cost;

    std::vector<DiceOption>& options = Record().dice_option_list;
    // Kept across the slots: when the weights leave a gap at the draw, the slot takes the rarity
    // of the slot drawn before it in this roll, or C if it is the first.
    E::DiceRarity rarity = E::DiceRarity::C;
    Result result = Result::Rolled;
    // Stops after the slot that met the target, so later slots keep their abilities. The full
    // price has been paid either way.
    for (int slot = 0; slot < SlotCount() && result == Result::Rolled; ++slot) {
        if (!GetCanRoll(slot))
            continue;
        const int draw = Random::Game().Range(1, Utility::BasisPoints + 1);
        rarity = Dice::Utility::GetRarityOfDraw(draw).value_or(rarity);
        const DiceOption option = DrawOption(rarity);
        if (Option(slot))
            options[static_cast<std::size_t>(slot)] = option;
        else
            options.push_back(option);
        if (target && target->Matches(option))
            result = Result::TargetDrawn;
    }
    RefreshAllS();
    return result;
}

bool DiceBoard::RefreshAllS()
{
    // Starting from the slot count keeps a hero without slots from passing as all S. An empty slot
    // counts as D, so a slot that is still closed and empty also prevents it.
    bool isAllS = SlotCount() > 0;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const E::DiceRarity rarity = Option(slot) ? Option(slot)->rarity : E::DiceRarity::D;
        isAllS = isAllS && (rarity == E::DiceRarity::S || rarity == E::DiceRarity::SS);
    }
    return Record().dice_all_s = isAllS;
}

namespace Dice::Utility {

bool IsReady(const std::string& heroId)
{
    return PlayerCharacterInformation::GetRarity(heroId) != E::Rarity::normal &&
        Hero::Utility::GetProgress(heroId).grade >= 1 &&
        PlayerUtil::GetPlayerWallet().dice >= RollCost(0) &&
        !::Utility::ContentsLockCheck(E::LockType::dice);
}

std::vector<const DiceAddStatInformation*> GetRows(E::DiceRarity rarity)
{
    std::vector<const DiceAddStatInformation*> rows;
    for (const auto& row : DataManager::GetDataEnumerable<DiceAddStatInformation>()) {
        if (row.rarity == rarity)
            rows.push_back(&row);
    }
    return rows;
}

float GetWeight(E::DiceRarity rarity)
{
    float weight = 0;
    for (const DiceAddStatInformation* row : GetRows(rarity))
        weight += row->prob;
    return weight;
}

std::optional<E::DiceRarity> GetRarityOfDraw(int draw)
{
    using Grade = E::DiceRarity;
    float sum = 0;
    // Adds up the weights in this order and takes the first sum that reaches the draw. If C
    // weighed 6000 and B 3000, a draw of 6000 would give C, 6001 to 9000 would give B, and higher
    // draws would go on to A.
    for (const Grade rarity : {Grade::C, Grade::B, Grade::A, Grade::S, Grade::SS, Grade::D}) {
        sum += GetWeight(rarity);
        if (sum >= static_cast<float>(draw))
            return rarity;
    }
    return std::nullopt;
}

} // namespace Dice::Utility
