#pragma once

#include "skills/targeting/Targeting.h"

/// A circle round the fortress that lists the enemies inside it, so that a skill knows whether it
/// has a target without searching for one.
class SkillRangeChecker final : public Component {
public:
    void SetRadius(float radius);
    float GetRadius() const;
    /// In order of entry. Those that have left the field are dropped first.
    const EnemyList& GetTargetList();
    /// An enemy that dies inside the circle does not count as walking out of it.
    void SetEvent(EnemyAction onEnter, EnemyAction onExit);

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void DropFallen();

    EnemyList targetList;
    EnemyAction enterAction;
    EnemyAction exitAction;
};
