#include "player/notices/RedNotify.h"

#include "engine/scene/World.h"
#include "player/Counting.h"
#include "player/rules/Utility.h"

namespace RedNotify {
namespace {

using Dot = E::RedNotiType;
using Lock = E::LockType;

struct Store {
    std::map<Dot, int> counters;
    Signal<Dot> changed;
};

/// A run of consecutive types that belong to one content. A type in none is never held back.
struct Gate {
    Dot first;
    Dot last;
    Lock content;
};

constexpr Gate Gates[] = {
    {Dot::None, Dot::crit_dmg, Lock::common_stat},
    {Dot::atk_10, Dot::crit_dmg_30, Lock::common_stat},
    {Dot::CharacterGradeUp, Dot::CharacterOrganization, Lock::hero},
    {Dot::HeroEquip, Dot::HeroEquip, Lock::hero},
    {Dot::ArtiLevelUp, Dot::ArtiSummonMultiple, Lock::gacha_arti},
    {Dot::HeroSummon1, Dot::HeroSummon30, Lock::gacha},
    {Dot::NewPickup, Dot::NewPickup, Lock::gacha},
    {Dot::EquipmenetSummonNormal1, Dot::EquipmenetSummonRare30, Lock::gacha_equip},
    {Dot::Inventory_Spoil, Dot::Inventory_Hero_Piece, Lock::inventory},
    {Dot::GoldDungeon, Dot::GoldDungeon, Lock::dungeon},
    {Dot::CharExpDungeon, Dot::CharExpDungeon, Lock::dungeon_exp},
    {Dot::ArtiDungeon, Dot::ArtiDungeon, Lock::dungeon_arti},
    {Dot::DailyQuest, Dot::RepeatQuest, Lock::quest},
    {Dot::AdsBuff, Dot::AdsBuff, Lock::ads_buff},
    {Dot::Post, Dot::Post, Lock::mail},
    {Dot::DailyAttendance, Dot::DailyAttendance, Lock::daily_attendance},
    {Dot::Daily_Week_Free, Dot::Currency_Free, Lock::shop},
    {Dot::StageRankingReward, Dot::StageRankingReward, Lock::ranking},
    {Dot::Figure_Stage, Dot::Figrue_Dungeon, Lock::figure},
};

bool IsLocked(Dot item)
{
    return std::ranges::any_of(Gates, [item](const Gate& gate) {
        return gate.first <= item && item <= gate.last && Utility::ContentsLockCheck(gate.content);
    });
}

void Write(Dot item, int count)
{
    Store& store = World::Shared<Store>();
    store.counters[item] = count;
    store.changed.Emit(item);
}

void Move(Dot item, std::int64_t by)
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
    return GetCount(E::Parse<Dot>(item)) > 0;
}

void AddMark(E::RedNotiType item, int count)
{
    Move(item, count);
}

void RemoveMark(E::RedNotiType item, int count)
{
    Move(item, -std::int64_t{count});
}

void ClearMark(E::RedNotiType item)
{
    Write(item, 0);
}

void ClearAll()
{
    Store& store = World::Shared<Store>();
    for (const auto& [item, count] : std::exchange(store.counters, {}))
        store.changed.Emit(item);
}

} // namespace RedNotify
