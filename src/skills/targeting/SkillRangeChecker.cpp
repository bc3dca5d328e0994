/*
 * Keeps a list of enemies current from the trigger events of a circle collider on the same object,
 * and passes entries and exits on to two callbacks. Dead handles are swept out on each entry and
 * before the list is handed out, so in between it may hold some.
 */
#include "skills/targeting/SkillRangeChecker.h"

#include "engine/physics/Collider.h"

using namespace Skill::Utility;

void SkillRangeChecker::SetRadius(float radius)
{
    GetComponent<Collider>()->SetCircle(radius);
}

float SkillRangeChecker::GetRadius() const
{
    return GetComponent<Collider>()->Radius();
}

const EnemyList& SkillRangeChecker::GetTargetList()
{
    DropFallen();
    return targetList;
}

void SkillRangeChecker::SetEvent(EnemyAction onEnter, EnemyAction onExit)
{
    enterAction = std::move(onEnter);
    exitAction = std::move(onExit);
}

void SkillRangeChecker::OnDisable()
{
    targetList.clear();
    // Both callbacks go too, so SetEvent has to be called again before the checker is reused.
    SetEvent({}, {});
}

void SkillRangeChecker::OnTriggerEnter(Collider& other)
{
    BaseEnemy* enemy = EnemyOf(other);
    if (!enemy)
        return;
    DropFallen();
    targetList.emplace_back(enemy);
    // Runs a copy, so the action may replace or clear the stored callback without destroying the
    // function that is running.
    if (const EnemyAction action = enterAction)
        action(*enemy);
}

void SkillRangeChecker::OnTriggerExit(Collider& other)
{
    BaseEnemy* enemy = EnemyOf(other);
    if (!enemy)
        return;
    // The enemy may have been swept out already, so finding nothing here is normal.
    if (const auto listed = std::ranges::find(targetList, Ref(*enemy)); listed != targetList.end())
        targetList.erase(listed);
    if (const EnemyAction action = exitAction)
        action(*enemy);
}

void SkillRangeChecker::DropFallen()
{
    std::erase_if(targetList, std::not_fn(CheckActiveEnemy));
}
