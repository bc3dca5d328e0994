/*
 * Two lookups by kind of buff: one decides whether CombatObject clamps the summed values, the
 * other what is shown on the receiver and where. A kind missing from a switch falls to its
 * default, so it is unclamped and shows nothing.
 */
#include "battle/combat/Buffs.h"

bool Buffs::IsClamped(E::BuffType type)
{
    using enum E::BuffType;
    // Two Dec_Attack buffs of 60 count as 100, so they can take away the whole attack but not turn
    // it negative. Two Inc_Attack buffs of 60 count as 120.
    switch (type) {
    case Dec_Attack:
    case Dec_AttackSpeed:
    case Dec_Critical_Chance:
    case Dec_Critical_Damage:
    case Dec_MoveSpeed:
    case Dec_Defence:
    case Dec_Damage:
    case Stun:
    case DotDamage:
    case Holding:
    case Freeze:
    case CoolDown:
        return true;
    default:
        return false;
    }
}

BuffLook Buffs::LookOf(E::BuffType type)
{
    using enum E::BuffType;
    using enum BuffLook::Place;
    switch (type) {
    case Barrior:
        return {"Barrior_Buff_Effect", Center};
    case Inc_Attack:
        return {"Atk_Up_Buff_Effect"};
    case Inc_AttackSpeed:
        return {"Atk_Speed_Up_Buff_Effect"};
    case Inc_Critical_Chance:
        return {"Crit_Chance_Up_Buff_Effect"};
    case Inc_Critical_Damage:
        return {"Crit_Dmg_Up_Buff_Effect"};
    case CoolDown:
        return {"VFX_Buff_01_CD_Reduction"};
    case Stun:
        return {.effect = "VFX_Stun", .place = Top, .isAttached = true};
    case Freeze:
        return {.effect = "FreezeEffect", .place = Feet, .isAttached = true};
    case Marin_Marking:
        return {.effect = "Active_27_Marking", .place = Top, .isAttached = true};
    default:
        return {};
    }
}
