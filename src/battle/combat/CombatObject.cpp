/*
 * Carries out hits and keeps the timed buffs for whatever fights. A hit goes through
 * DamageCalculator, then the receiver's own barrier and damage modifiers, then SetHp and
 * OnDamaged, which subclasses can override. Buffs sit in a flat list, told apart by kind and key,
 * each with a routine that removes it when its time is up. Adding or removing one rebuilds the
 * stats through RefreshStat, while effects are kept by kind, not by buff.
 */
#include "battle/combat/CombatObject.h"

#include "battle/combat/DamageCalculator.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/PoolManager.h"
#include "core/system/Fixed.h"
#include "core/util/ExtensionContainer.h"
#include "core/util/MathUtility.h"
#include "engine/graphics/Drawable.h"

#include <algorithm>

namespace {

constexpr float FlashSeconds = 0.05f;
/// A figure this tall is a boss, which is hit so often that a full flash would hide it for good.
constexpr float BossHeight = 2;
constexpr float BossFlashStrength = 0.3f;

} // namespace

void CombatObject::Initialize()
{
    // Timers from an earlier life have to stop here, or they could remove a buff of the same kind
    // and key from the new one.
    ClearBuffs();
    renderer = GetObject().GetComponentInChildren<Drawable>();
    renderer->flash = Color::Black;

    // Figures stand upright over their feet, so the height is all there is to remember.
    const Rect bounds = Bounds();
    centerHeight = bounds.Center().y - Position().y;
    topHeight = bounds.Max().y - Position().y;
}

Rect CombatObject::Bounds() const
{
    return renderer->Bounds();
}

BigInt CombatObject::RecieveDamage(const S::StatInfo& sender, float skillDamage, bool)
{
    if (!InGameManager::IsGamePlay() || CheckBuff(E::BuffType::Ignore_Damage))
        return 0;

    const auto hit = DamageCalculator::GetTotalDamage(sender, stat, skillDamage);
    const BigInt damage = AfterDamageBuffs(hit.damage);
    // Worked out before SetHp changes the health. With 30 health left, a hit of 50 returns 30,
    // while OnDamaged still hears of the whole 50.
    BigInt dealt = std::min(hp, damage);
    SetHp(hp - dealt);
    OnDamaged(damage, hit.isCritical);
    return dealt;
}

BigInt CombatObject::AfterDamageBuffs(BigInt damage) const
{
    if (CheckBuff(E::BuffType::Barrior)) {
        // The value is a fraction: 0.3 leaves 140 of a hit of 200. The sum is not clamped, so two
        // barriers of 0.6 would take 240 and leave -40, which the next line raises to 0.
        damage -= MathUtility::Multiply(damage, GetBuffValue(E::BuffType::Barrior));
        damage = std::max(damage, BigInt());
    }
    // Both kinds are read from the receiver, not the attacker: 30 against 10 turns a hit of 100
    // into 120.
    return Buffed(damage, E::BuffType::Inc_Damage, E::BuffType::Dec_Damage);
}

Routine CombatObject::CoHit()
{
    const float strength = topHeight > BossHeight ? BossFlashStrength : 1;
    renderer->flash = {strength, strength, strength, 1};
    co_await Fixed::WaitForSeconds(FlashSeconds);
    renderer->flash = {strength, 0, 0, 1};
    co_await Fixed::WaitForSeconds(FlashSeconds);
    // Black is the resting colour. A routine stopped midway leaves its last colour on the renderer
    // until another flash or Initialize replaces it.
    renderer->flash = Color::Black;
}

void CombatObject::AddBuff(
    E::BuffType type, const CombatObject& sender, float duration, float value, std::string_view key)
{
    if (hp <= 0 || !GetObject().IsActive())
        return;

    const std::string name =
        ExtensionContainer::IsNullOrEmpty(key) ? DefaultBuffKey(type, sender) : std::string(key);
    const auto isThisBuff = [&](const BaseBuff& buff) {
        return buff.buff_type == type && buff.key == name;
    };
    auto buff = std::ranges::find_if(buffs, isThisBuff);
    if (buff == buffs.end())
        buff = buffs.insert(buff, {type, name});
    buff->buffValue = value;
    // Without this, a buff renewed for 5 seconds when 1 was left would still end after that 1.
    buff->timer.Stop();
    ShowBuffEffect(type);

    // A buff of no duration has removed itself by the time its timer is handed back.
    const RoutineHandle timer = StartRoutine(CoBuffTimer(type, name, duration));
    // Searched again because a removal in between would have made the old iterator invalid.
    if (buff = std::ranges::find_if(buffs, isThisBuff); buff != buffs.end())
        buff->timer = timer;
    RefreshStat();
}

// The key is taken by value because the routine outlives the call that started it.
Routine CombatObject::CoBuffTimer(E::BuffType type, std::string key, float duration)
{
    co_await Fixed::WaitForSeconds(duration);
    RemoveBuff(type, key);
}

void CombatObject::RemoveBuff(E::BuffType type, std::string_view key)
{
    const auto buff = std::ranges::find_if(
        buffs, [&](const BaseBuff& other) { return other.buff_type == type && other.key == key; });
    if (buff == buffs.end())
        return;
    buff->timer.Stop();
    buffs.erase(buff);
    HideBuffEffect(type);
    RefreshStat();
}

std::string CombatObject::DefaultBuffKey(E::BuffType type, const CombatObject& sender)
{
    return sender.GetObject().name + std::string(E::ToString(type));
}

bool CombatObject::CheckBuff(E::BuffType type) const
{
    return std::ranges::find(buffs, type, &BaseBuff::buff_type) != buffs.end();
}

float CombatObject::GetBuffValue(E::BuffType type) const
{
    float sum = 0;
    for (const BaseBuff& buff : buffs)
        if (buff.buff_type == type)
            sum += buff.buffValue;
    return Buffs::IsClamped(type) ? std::clamp(sum, 0.0f, 100.0f) : sum;
}

float CombatObject::NetBuffValue(E::BuffType raising, E::BuffType lowering) const
{
    // Each side follows its own clamping rule before the subtraction. An unclamped raise of 150
    // against clamped lowering values of 80 and 40 leaves 150 - 100 = 50, not 30.
    return GetBuffValue(raising) - GetBuffValue(lowering);
}

BigInt CombatObject::Buffed(const BigInt& value, E::BuffType raising, E::BuffType lowering) const
{
    const float percent = NetBuffValue(raising, lowering);
    // A net 25 turns 200 into 250, and a net -100 gives 0. When nothing applies or both sides
    // cancel out, the value passes through without a multiplication.
    return percent == 0 ? value : value + MathUtility::Multiply(value, percent * 0.01f);
}

float CombatObject::Buffed(float value, E::BuffType raising, E::BuffType lowering) const
{
    return value + value * NetBuffValue(raising, lowering) * 0.01f;
}

void CombatObject::ClearBuffs()
{
    // The handles go away with the list, so the timers are stopped first.
    for (BaseBuff& buff : buffs)
        buff.timer.Stop();
    buffs.clear();
    // HideBuffEffect takes its entry out of the map, so the loop starts from the beginning each
    // time and ends when nothing is left.
    while (!buffEffectDict.empty())
        HideBuffEffect(buffEffectDict.begin()->first);
}

void CombatObject::ShowBuffEffect(E::BuffType type)
{
    const BuffLook look = Buffs::LookOf(type);
    if (!look.effect)
        return;
    // The map holds one effect for a kind, so the old one goes back to the pool before its entry
    // is overwritten. Otherwise nothing here could return it.
    HideBuffEffect(type);

    using enum BuffLook::Place;
    // The enumerators brought in above hide the methods Top and Center, which is why those are
    // called through this.
    const Vec2 position = look.place == Feet ? Position()
        : look.place == BuffLook::Place::Top ? this->Top()
                                             : this->Center();
    const Ref<Object> effect = PoolManager::Instance().Spawn(
        look.effect, position, 0, look.isAttached ? &GetObject() : nullptr);
    if (effect && look.isAttached)
        effect->SetLocalScale(AttachedEffectScale());
    buffEffectDict[type] = effect;
}

void CombatObject::HideBuffEffect(E::BuffType type)
{
    // The entry leaves the map as it is found, so a second call for the same kind does nothing.
    if (const auto shown = buffEffectDict.extract(type))
        PoolManager::Instance().Despawn(shown.mapped());
}
