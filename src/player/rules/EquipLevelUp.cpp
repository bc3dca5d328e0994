/*
 * Puts together and pays for the level-up of one equipment piece. Wallet experience, held as an
 * amount in `LocalCache`, and spare pieces, held in `stuffList` with what each yields, are added
 * to the piece's own experience, and `Preview` turns that total into a level by paying one level's
 * cost after another. The selecting methods store the previewed level in `autoSelectLevel`, from
 * which the next `AutoSelect` takes its aim. `Apply` spends the choice and starts afresh. Pieces
 * are named by list position, so positions held elsewhere may be out of date once `Apply` has used
 * up materials.
 */
#include "player/rules/EquipLevelUp.h"

#include "core/system/LocalCache.h"
#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/EquipUtility.h"

using namespace Equip::Utility;

namespace {

EquipInformation& PieceAt(int position)
{
    return PlayerUtil::GetPlayerEquip().GetEquipementInformation(position);
}

/// The automatic choice melts down no epic piece for an epic one, and never a legend.
bool IsAutoMaterial(E::Rarity material, E::Rarity target)
{
    return target <= E::Rarity::rare ? material <= target : material < target;
}

int AtMostTheBalance(int amount)
{
    // A balance of 500 turns 800 into 500, and a negative amount becomes 0.
    return std::max(std::min(BigInt(amount), PlayerUtil::GetPlayerWallet().equip_exp).ToInt(), 0);
}

} // namespace

bool EquipProgress::IsMax() const
{
    return level >= EquipLevelUp::MaxLevel();
}

int EquipLevelUp::MaxLevel()
{
    return DataManager::GetLastIndex<EquipLvUpInformation>();
}

int EquipLevelUp::AmountLimit(E::Rarity rarity)
{
    return AtMostTheBalance(GetEquipLevelUpMaxValue(rarity));
}

EquipLevelUp::EquipLevelUp(int position) : position(position)
{
    // The amount is shared through the cache, so one left by an earlier selection must not count
    // for this piece.
    LocalCache::Instance().lastSelectEquipExpAmount = 0;
}

const EquipInformation& EquipLevelUp::Piece() const
{
    return PieceAt(position);
}

std::vector<int> EquipLevelUp::Spares() const
{
    std::vector<int> spares;
    for (int other = 0; other < std::ssize(PlayerUtil::GetPlayerEquip().equipementList); ++other) {
        if (other != position && !PieceAt(other).IsWorn())
            spares.push_back(other);
    }
    return spares;
}

int EquipLevelUp::Amount() const
{
    return LocalCache::Instance().lastSelectEquipExpAmount.ToInt();
}

void EquipLevelUp::SetAmount(int amount)
{
    LocalCache::Instance().lastSelectEquipExpAmount = AtMostTheBalance(amount);
    autoSelectLevel = Preview().level;
}

void EquipLevelUp::ToggleStuff(int material)
{
    if (stuffList.erase(material) == 0 && material != position && !PieceAt(material).IsWorn())
        stuffList[material] = PieceAt(material).GetExpValue();
    autoSelectLevel = Preview().level;
}

bool EquipLevelUp::AutoSelect(const std::vector<int>& listed)
{
    const EquipInformation& piece = Piece();
    // Read before `SetAmount`, which overwrites `autoSelectLevel`. For a piece at level 3 without
    // experience, and with enough to spend, level 3 is paid and the preview becomes 4; the next
    // call pays levels 3 and 4 to reach 5.
    const int lastLevelPaid = std::max(autoSelectLevel, piece.level);
    if (lastLevelPaid >= MaxLevel())
        return false;
    const int need = GetEquipLevelUpSumValue(piece.level, lastLevelPaid, piece.GetRarity());
    // Spares already chosen lower the amount; if they cover the need alone, the negative rest
    // becomes 0.
    SetAmount(need - GetStuffLevelUpValue());
    FindLevelUpStuff(listed, need);
    autoSelectLevel = Preview().level;
    return true;
}

void EquipLevelUp::FindLevelUpStuff(const std::vector<int>& listed, int need)
{
    std::vector<std::pair<int, int>> candidates; // Each one's worth, and its position.
    for (const int spare : listed) {
        const E::Rarity rarity = PieceAt(spare).GetRarity();
        if (!HasStuff(spare) && IsAutoMaterial(rarity, Piece().GetRarity()))
            candidates.emplace_back(static_cast<int>(rarity) + PieceAt(spare).level, spare);
    }
    std::ranges::stable_sort(candidates, {}, &std::pair<int, int>::first);

    int total = GetTotalLevelUpValue();
    for (const auto& [worth, spare] : candidates) {
        if (total >= need)
            break;
        stuffList[spare] = PieceAt(spare).GetExpValue();
        AddToCount(total, stuffList[spare]);
    }
}

int EquipLevelUp::GetStuffLevelUpValue() const
{
    int sum = 0;
    for (const auto& [material, value] : stuffList)
        AddToCount(sum, value);
    return sum;
}

int EquipLevelUp::GetTotalLevelUpValue() const
{
    return (BigInt(Amount()) + Piece().exp + GetStuffLevelUpValue()).ToInt();
}

EquipProgress EquipLevelUp::Preview() const
{
    const EquipInformation& piece = Piece();
    EquipProgress next{std::min(piece.level, MaxLevel()), GetTotalLevelUpValue()};
    while (!next.IsMax() && next.exp >= GetEquipLevelUpValue(next.level, piece.GetRarity())) {
        next.exp -= GetEquipLevelUpValue(next.level, piece.GetRarity());
        ++next.level;
        // Gaining the last level alone earns no arrow: with a maximum of 10, going from 9 to 10
        // leaves it false, while 8 to 10 sets it at 9 and keeps it.
        next.isUp = next.isUp || !next.IsMax();
    }
    return next;
}

bool EquipLevelUp::Apply()
{
    if (Piece().level >= MaxLevel())
        return false;
    const int amount = AtMostTheBalance(Amount());
    PlayerUtil::GetPlayerWallet().equip_exp -= amount;
    PieceAt(position).AddExp(amount);
    PieceAt(position).AddExp(GetStuffLevelUpValue());

    // From the back, so that the positions still to come stay true.
    auto& pieces = PlayerUtil::GetPlayerEquip().equipementList;
    // With the piece at 5 and materials at 2 and 7, erasing 7 leaves it at 5 and erasing 2 moves
    // it to 4.
    for (auto material = stuffList.rbegin(); material != stuffList.rend(); ++material) {
        pieces.erase(pieces.begin() + material->first);
        if (material->first < position)
            --position;
    }
    *this = EquipLevelUp(position);
    return true;
}
