/*
 * Narrows trigger contacts down to enemies and hands each to the action set for entering or for
 * leaving. Both directions share one helper, and the actions can be replaced at any time.
 */
#include "skills/areas/TriggerEvent.h"

namespace {

/// The action is a copy, since it may replace itself.
void Report(const Collider& other, EnemyAction action)
{
    // An empty action, as after Initialize, means that nobody is listening.
    if (BaseEnemy* enemy = Skill::Utility::EnemyOf(other); enemy && action)
        action(*enemy);
}

} // namespace

TriggerEvent& TriggerEvent::Initialize()
{
    return SetEnterAction({}).SetExitAction({});
}

TriggerEvent& TriggerEvent::SetEnterAction(EnemyAction action)
{
    enterAction = std::move(action);
    return *this;
}

TriggerEvent& TriggerEvent::SetExitAction(EnemyAction action)
{
    exitAction = std::move(action);
    return *this;
}

void TriggerEvent::OnTriggerEnter(Collider& other)
{
    Report(other, enterAction);
}

void TriggerEvent::OnTriggerExit(Collider& other)
{
    Report(other, exitAction);
}
