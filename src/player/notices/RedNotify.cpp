/*
 * Holds the count behind each red dot in one shared store and signals every mark that is written.
 * `SetMark` is ignored while the mark's content is locked, whereas adding, removing and clearing
 * write regardless. A mark without an entry reads as 0.
 */
#include "player/notices/RedNotify.h"

#include "engine/scene/World.h"
#include "player/Counting.h"
#include "player/rules/Utility.h"

namespace RedNotify {
namespace {

using Mark = E::RedNotiType;
using Lock = E::LockType;

struct Store {
    std::map<Mark, int> counters;
    Signal<Mark> changed;
};

/// A run of consecutive types that belong to one content. A type in none is never held back.
struct Gate {
    // Both ends are included and compared by enum value, so moving a mark within the enum can
    // change which content holds it back.
    Mark first;
    Mark last;
    Lock content;
};

constexpr Gate Gates[] = {
    {Mark::None, Mark::crit_dmg, Lock::common_stat},
    {Mark::atk_10, Mark::crit_dmg_30, Lock::common_stat},
    {Mark::CharacterGradeUp, Mark::CharacterOrganization, Lock::hero},
    {Mark::HeroEquip, Mark::HeroEquip, Lock::hero},
    {Mark::ArtiLevelUp, Mark::ArtiSummonMultiple, Lock::gacha_arti},
    {Mark::HeroSummon1, Mark::HeroSummon30, Lock::gacha},
    {Mark::NewPickup, Mark::NewPickup, Lock::gacha},
    {Mark::EquipmenetSummonNormal1, Mark::EquipmenetSummonRare30, Lock::gacha_equip},
    {Mark::Inventory_Spoil, Mark::Inventory_Hero_Piece, Lock::inventory},
    {Mark::GoldDungeon, Mark::GoldDungeon, Lock::dungeon},
    {Mark::CharExpDungeon, Mark::CharExpDungeon, Lock::dungeon_exp},
    {Mark::ArtiDungeon, Mark::ArtiDungeon, Lock::dungeon_arti},
    {Mark::DailyQuest, Mark::RepeatQuest, Lock::quest},
    {Mark::AdsBuff, Mark::AdsBuff, Lock::ads_buff},
    {Mark::Post, Mark::Post, Lock::mail},
    {Mark::DailyAttendance, Mark::DailyAttendance, Lock::daily_attendance},
    {Mark::Daily_Week_Free, Mark::Currency_Free, Lock::shop},
    {Mark::StageRankingReward, Mark::StageRankingReward, Lock::ranking},
    {Mark::Figure_Stage, Mark::Figrue_Dungeon, Lock::figure},
};

bool IsLocked(Mark item)
{
    return std::ranges::any_of(Gates, [item](const Gate& gate) {
        return gate.first <= item && item <= gate.last && Utility::ContentsLockCheck(gate.content);
    });
}

// Stores before it signals, so a listener reads the new count. It signals even when the count is
// unchanged.
void Write(Mark item, int count)
{
    Store& store = World::Shared<Store>();
    store.counters[item] = count;
    store.changed.Emit(item);
}

// Stops at the limits of int and then at 0: removing 5 from 2 leaves 0.
void Move(Mark item, std::int64_t by)
{
    int count = GetCount(item);
    AddToCount(count, by);
    Write(item, std::max(count, 0));
}

} // namespace

Signal<E::RedNotiType>& OnRedPointChange()
{
    return World::Shared<Store>().changed;
}

void SetMark(E::RedNotiType item, int count)
{
    // A locked mark keeps its old count and sends no signal, so its check must run again after
    // unlocking.
    if (!IsLocked(item))
        Write(item, count);
}

int GetCount(E::RedNotiType item)
{
    const auto& counters = World::Shared<Store>().counters;
    const auto found = counters.find(item);
    return found == counters.end() ? 0 : found->second;
}

bool CheckMark(std::string_view item)
{
    return GetCount(E::Parse<Mark>(item)) > 0;
}

void AddMark(E::RedNotiType item, int count)
{
    Move(item, count);
}

void RemoveMark(E::RedNotiType item, int count)
{
    // Widened before negating, since the lowest int has no positive counterpart.
    Move(item, -std::int64_t{count});
}

void ClearMark(E::RedNotiType item)
{
    Write(item, 0);
}

void ClearAll()
{
    Store& store = World::Shared<Store>();
    // The counters are emptied before the first signal, so listeners read 0, and a mark they write
    // lands in the new map without disturbing this loop.
    for (const auto& [item, count] : std::exchange(store.counters, {}))
        store.changed.Emit(item);
}

} // namespace RedNotify
