/*
 * Drives a skill through cooling, ready and casting. While `isCool` is set, `Update` counts the
 * time up; after that it asks the hero for a swing on each frame on which `CanActive` holds. The
 * swing leads to `Activate`, which starts the cast and the next cool-down together. Cuts are kept
 * by key and enter through `GetTotalCoolTime`, so a new one also shortens a cool-down already
 * running.
 */
#include "skills/framework/BaseActiveSkill.h"

#include "battle/heroes/BaseCharacter.h"
#include "core/system/GameState.h"
#include "data/tables/HeroTables.h"
#include "engine/scene/Clock.h"

void BaseActiveSkill::Initialize(BaseCharacter& hero)
{
    // Must come first, because `GetSkillData` looks its row up through the owner that this sets.
    Allocate(hero);
    isCool = true;
    coolCheckTime = 0;
    condition = GetSkillData().condition;
    coolDelayTime = GetSkillData().cool_delay_time;
    coolDownDict.clear();
}

bool BaseActiveSkill::CanActive()
{
    return !isCool && (!NeedsTarget() || HasTargets());
}

void BaseActiveSkill::Activate()
{
    // Targets may have gone between the request and the swing. Cancelling leaves the skill ready,
    // so `Update` asks again once one is back.
    if (!CanActive()) {
        Cancel();
        return;
    }
    // Set before the cast, because `Cast` may call `Cancel` at once, and that must have the last
    // word on `isCool`.
    isCool = true;
    isFirstActive = false;
    BeginCast("VFX_Active_invoke");
}

void BaseActiveSkill::InitialCool()
{
    coolCheckTime = 0;
    isActive = false;
    isCool = true;
    isFirstActive = true;
}

void BaseActiveSkill::Cancel()
{
    // Unlike `Deactivate`, which ends the cast but lets the cool-down run on, this drops the
    // cool-down too.
    isActive = false;
    isCool = false;
    coolCheckTime = 0;
}

Ref<BaseEnemy> BaseActiveSkill::NearestTargetOrCancel()
{
    Ref<BaseEnemy> target = NearestTarget();
    if (!target)
        Cancel();
    return target;
}

float BaseActiveSkill::GetTotalCoolTime() const
{
    float percent = 0;
    for (const auto& entry : coolDownDict)
        percent += entry.second.percent;
    // Cuts add up, to 80 percent at most, and leave the first cast's delay whole. With a
    // `condition` of 10, cuts of 30 and 20 give 5 seconds, or 8 with a delay of 3; cuts of 100 in
    // all still leave 2.
    const float coolTime = condition + condition * std::min(percent, MaxCoolDownPercent) * -0.01f;
    return isFirstActive ? coolTime + coolDelayTime : coolTime;
}

float BaseActiveSkill::GetCoolFillAmount()
{
    return coolCheckTime > 0 ? coolCheckTime / GetTotalCoolTime() : 0;
}

void BaseActiveSkill::CoolDown(const std::string& key, float percent, float duration)
{
    // A key already present gets the new percentage and time instead of adding to them, but keeps
    // its part-counted second.
    Cut& cut = coolDownDict[key];
    cut.percent = percent;
    cut.remainingSeconds = duration;
}

void BaseActiveSkill::Update()
{
    if (!skillRangeChecker || !GameState::IsGamePlay())
        return;
    if (isCool) {
        coolCheckTime += Clock::Current().DeltaTime() * GameState::GameSpeed();
        // The frame that ends the cool-down does not yet ask for a swing; the next one can.
        if (coolCheckTime >= GetTotalCoolTime()) {
            isCool = false;
            coolCheckTime = 0;
        }
    } else if (CanActive()) {
        owner->ActiveSkillActivate();
    }
}

// The cuts are counted here and not in routines, which a stage move would end.
void BaseActiveSkill::FixedUpdate()
{
    // Summed float steps can stop just short of 1, which would cost an extra step per second.
    constexpr float SecondLessRounding = 0.999f;
    for (auto& [key, cut] : coolDownDict) {
        cut.intoSecond += Clock::FixedDeltaTime * GameState::GameSpeed();
        if (cut.intoSecond >= SecondLessRounding) {
            cut.intoSecond = 0;
            cut.remainingSeconds -= 1;
        }
    }
    // Erased after the loop, so that the loop's iterators stay valid. A cut of 2.5 seconds goes
    // 1.5, 0.5, -0.5 and so lasts 3.
    std::erase_if(
        coolDownDict, [](const auto& entry) { return entry.second.remainingSeconds <= 0; });
}
