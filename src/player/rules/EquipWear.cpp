/*
 * Decides and records which hero wears which equipment piece. Wearing is stored as the hero's id
 * in the piece's `character_id`, so putting on, taking off and searching all work on the one list
 * of pieces in the player's record. `GetWearable` narrows that list to what a hero may put in a
 * slot, the hero's own worn piece included; the choice of the best piece, the notices and the
 * guide's slot searches build on it. `Wear` keeps a slot to one piece by releasing the old one
 * first.
 */
#include "player/rules/EquipWear.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/rules/EquipLevelUp.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/Utility.h"

namespace Equip::Utility {
namespace {

std::vector<EquipInformation>& Pieces()
{
    return PlayerUtil::GetPlayerEquip().equipementList;
}

EquipInformation& Piece(int position)
{
    return PlayerUtil::GetPlayerEquip().GetEquipementInformation(position);
}

/// Of equally strong pieces, the earliest.
int FindBest(const std::string& heroId, E::EquipType type)
{
    const std::vector<int> wearable = GetWearable(heroId, type);
    const auto best = std::ranges::max_element(
        wearable, {}, [](int position) { return Piece(position).GetCombarPower(); });
    return best == wearable.end() ? NoPiece : *best;
}

/// The first slot that a piece of the wanted kind fits.
template <class Wanted>
std::optional<E::EquipType> FindSlot(const std::string& heroId, Wanted wanted)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto type = static_cast<E::EquipType>(slot);
        // `Piece` is the projection that turns each position into its piece before `wanted` sees
        // it.
        if (std::ranges::any_of(GetWearable(heroId, type), wanted, Piece))
            return type;
    }
    return std::nullopt;
}

} // namespace

int FindWorn(const std::string& heroId, E::EquipType type)
{
    const auto worn = std::ranges::find_if(Pieces(), [&](const EquipInformation& piece) {
        return piece.character_id == heroId && piece.GetEquipType() == type;
    });
    return worn == Pieces().end() ? NoPiece : static_cast<int>(worn - Pieces().begin());
}

bool WearsAny(const std::string& heroId)
{
    return std::ranges::count(Pieces(), heroId, &EquipInformation::character_id) > 0;
}

std::vector<int> GetWearable(const std::string& heroId, E::EquipType type)
{
    const E::Job job = DataManager::Require<CharacterListInformation>(heroId).job;
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(Pieces()); ++position) {
        const EquipInformation& piece = Piece(position);
        if ((!piece.IsWorn() || piece.character_id == heroId) && piece.GetEquipType() == type &&
            piece.GetJob() == job)
            positions.push_back(position);
    }
    return positions;
}

void SortPieces(std::vector<int>& positions, SortType sortType)
{
    // The keys are worked out once, since each rarity is a look-up in a table.
    std::vector<std::tuple<bool, int, int, int>> keys;
    for (const int position : positions) {
        const EquipInformation& piece = Piece(position);
        const int rarity = static_cast<int>(piece.GetRarity());
        const bool byGrade = sortType == SortType::Grade;
        // False sorts before true, which puts the worn piece first, and the negated numbers put
        // the highest first. By grade, a spare of rarity 3 and level 2 gets (true, -3, -2,
        // position); the position settles ties.
        keys.emplace_back(!piece.IsWorn(), -(byGrade ? rarity : piece.level),
            -(byGrade ? piece.level : rarity), position);
    }
    std::ranges::sort(keys);
    std::ranges::transform(
        keys, positions.begin(), [](const auto& key) { return std::get<3>(key); });
}

void Wear(const std::string& heroId, int position)
{
    // A piece that already sits in the slot is released and put on again, which still counts for
    // the quest.
    if (const int worn = FindWorn(heroId, Piece(position).GetEquipType()); worn != NoPiece)
        Release(worn);
    Piece(position).character_id = heroId;
    Quest::Utility::GuideTracking(E::QuestClearType::equip_wear, 1);
}

void Release(int position)
{
    Piece(position).character_id.clear();
}

void ReleaseAll(const std::string& heroId)
{
    for (EquipInformation& piece : Pieces()) {
        if (piece.character_id == heroId)
            piece.character_id.clear();
    }
}

void WearBest(const std::string& heroId)
{
    // Released before the ownership test, so a hero who is not owned ends up wearing nothing. The
    // released pieces are spare again and compete with the rest.
    ReleaseAll(heroId);
    if (!PlayerUtil::OwnsHero(heroId))
        return;
    for (const auto type : E::Values<E::EquipType>()) {
        if (const int best = FindBest(heroId, type); best != NoPiece)
            Wear(heroId, best);
    }
}

bool CanWearBetter(const std::string& heroId)
{
    return PlayerUtil::OwnsHero(heroId) &&
        std::ranges::any_of(E::Values<E::EquipType>(), [&](E::EquipType type) {
            const int best = FindBest(heroId, type);
            const int worn = FindWorn(heroId, type);
            // Compares ids, so a stronger copy of the same kind does not count here, whereas
            // `HasUpgradeNotice` compares strength.
            return best != NoPiece && (worn == NoPiece || Piece(best).id != Piece(worn).id);
        });
}

bool HasUpgradeNotice(const std::string& heroId, E::EquipType type)
{
    if (::Utility::ContentsLockCheck(E::LockType::equip_wear) || !PlayerUtil::IsInParty(heroId))
        return false;
    const int best = FindBest(heroId, type);
    const int worn = FindWorn(heroId, type);
    // The worn piece is itself a candidate for the best, so the strict comparison gives no dot
    // when it is already the strongest.
    return best != NoPiece &&
        (worn == NoPiece || Piece(best).GetCombarPower() > Piece(worn).GetCombarPower());
}

std::optional<E::EquipType> FindSlotToWear(const std::string& heroId)
{
    return FindSlot(heroId, [](const EquipInformation& piece) { return !piece.IsWorn(); });
}

std::optional<E::EquipType> FindSlotToLevel(const std::string& heroId)
{
    const auto canGrow = [top = EquipLevelUp::MaxLevel()](
                             const EquipInformation& piece) { return piece.level < top; };
    const auto worn = FindSlot(
        heroId, [&](const EquipInformation& piece) { return piece.IsWorn() && canGrow(piece); });
    // Reached when no worn piece can grow, so what this pass finds is a spare one.
    return worn ? worn : FindSlot(heroId, canGrow);
}

} // namespace Equip::Utility
