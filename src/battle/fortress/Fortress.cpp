/*
 * Keeps health as an account: the party's summed maximum less the damage taken so far. Hits, heals
 * and stat refreshes change one side of it, and the result goes through SetHp, which clamps it,
 * tells the listeners and detects the fall. The fall stops play first, then ends the dungeon or
 * restarts the stage.
 */
#include "battle/fortress/Fortress.h"

#include "battle/BattleEvents.h"
#include "battle/combat/DamageCalculator.h"
#include "battle/dungeon/DungeonController.h"
#include "battle/dungeon/DungeonManager.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/InGameManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCommonStatLevelInformation.h"

namespace {

float CommonStat(E::StatType type)
{
    return CommonStatData::GetStat(
        type, PlayerUtil::GetPlayerCommonStatLevel().GetLevelByType(type));
}

} // namespace

void Fortress::Initialize()
{
    CombatObject::Initialize();
    amountOfDamageReceived = 0;
    // The refresh sums the maximum that FullRecoveryHp then sets the health to, so it has to come
    // first.
    RefreshStat();
    ShareingAttackZoneRefresh();
    FullRecoveryHp();
}

void Fortress::RefreshStat()
{
    using enum E::BuffType;
    // This assigns the whole stat block anew, so the critical values must be written after it or
    // they would be wiped.
    SumPartyStats();
    stat.critical_chance =
        Buffed(CommonStat(E::StatType::crit_chance), Inc_Critical_Chance, Dec_Critical_Chance);
    stat.critical_damage = CommonStat(E::StatType::crit_dmg);
}

void Fortress::SumPartyStats()
{
    const CharacterManager& party = CharacterManager::Instance();
    maxHp = party.GetCharacterTotalHp();
    stat = {.ownerType = E::OwnerType::Fortress,
        .hp = maxHp,
        .max_hp = maxHp,
        .defence = Buffed(
            party.GetCharacterTotalDef(), E::BuffType::Inc_Defence, E::BuffType::Dec_Defence)};
    // The damage outlives a change of maximum: with 300 taken, 700 of 1000 becomes 500 when the
    // maximum drops to 800. A maximum of 300 or less gives 0, which during play is a fall.
    SetHp(HpLeft());
}

BigInt Fortress::HpLeft() const
{
    // May be negative, since damage is not capped at the maximum. UnDead only lifts the result to
    // 1; the damage stays on the account and shows at the next recalculation without the buff.
    const BigInt left = maxHp - totalDamaged;
    return left <= 0 && CheckBuff(E::BuffType::UnDead) ? BigInt(1) : left;
}

BigInt Fortress::RecieveDamage(const S::StatInfo& sender, float skillDamage, bool)
{
    if (CheckBuff(E::BuffType::Ignore_Damage))
        return 0;

    BigInt damage =
        AfterDamageBuffs(DamageCalculator::GetTotalDamage(sender, stat, skillDamage).damage);
    // Overkill is kept too: with a maximum of 100 and 130 taken, healing 20 still leaves the
    // health at 0.
    totalDamaged += damage;
    amountOfDamageReceived += damage;
    SetHp(HpLeft());
    return damage;
}

void Fortress::SetHp(const BigInt& value)
{
    hp = MathUtility::Clamp(value, 0, maxHp);
    // Sent before the fall is handled, so the bar hears of the 0 first.
    BattleEvents::Instance().fortressHpChanged.Emit(hp, maxHp);
    if (hp.IsZero() && InGameManager::IsGamePlay())
        OnFallen();
}

void Fortress::OnFallen()
{
    // Must come first: SetHp tests this flag, so further hits at 0 do not bring the fortress down
    // a second time.
    InGameManager::SetGamePlay(false);
    if (InGameManager::Instance().IsDungeon) {
        DungeonManager::Instance().GetDungeonController().DungeonClear(
            DungeonController::Ending::FortressFell);
        return;
    }
    BattleEvents::Instance().partyDefeated.Emit(false, false);
    if (StageManager::HasInstance())
        StageManager::Instance().GetStageController().ReStartStage();
}

void Fortress::FullRecoveryHp()
{
    totalDamaged = 0;
    SetHp(maxHp);
}

void Fortress::Recovery(const BigInt& amount)
{
    // Stops at zero, so surplus healing is not saved up against later hits.
    totalDamaged = std::max(totalDamaged - amount, BigInt());
    BattleEvents::Instance().fortressHealed.Emit();
    // This is what turns the smaller damage into new health, by way of SumPartyStats.
    RefreshStat();
}

void Fortress::Recovery(float percent)
{
    Recovery(MathUtility::Multiply(maxHp, percent * 0.01f));
}

Rect Fortress::GetBounds() const
{
    const Shape wall = GetComponent<Collider>()->WorldShape();
    return Rect::FromCenter(wall.center, Vec2{2, 2} * wall.radius);
}

void Fortress::ShareingAttackZoneRefresh()
{
    // Made once and then only rescaled, so a refresh does not hide a ring that is on show.
    if (!shareingAttackZone) {
        shareingAttackZone = Templates::Current().Instantiate("atk_zone_sharing", GetObject());
        shareingAttackZone->SetActive(false);
    }
    shareingAttackZone->SetLocalScale(CommonStat(E::StatType::atk_range));
}
