#pragma once

#include "engine/tween/Tween.h"
#include "skills/targeting/Targeting.h"

/// A flying companion. While its time lasts it circles its path and fires pairs of shots at random
/// enemies, and now and then it stops to fire a laser through the place of its latest target.
/// Its template has the parts "Body", which flies, and "Muzzle".
class Drone final : public Component {
public:
    /// All that a drone is told for one life. Times are game seconds.
    struct Orders {
        Ref<BaseCharacter> owner;
        S::StatInfo statInfo;
        /// Pairs of shots a second.
        float attackSpeed = 0;
        /// Measured from the body.
        float attackRange = 0;
        float lifeTime = 0;
        float lazerAttackPer = 0;
        int lazerCount = 0;
        /// The wait before the first laser, and between the later ones.
        float lazerInterval_1 = 0;
        float lazerInterval_2 = 0;
        /// For each enemy that survives a shot.
        EnemyAction hitAction;
    };

    /// Starts a new life, with nothing kept of the last.
    void Activate(Orders newOrders);

    /// Keys: "path", the points that the body flies through; "lapSeconds", in engine time.
    void Read(const DataReader& data);

private:
    void StartPath();
    EnemyList EnemiesInRange() const;
    void AimAt(const Ref<BaseEnemy>& enemy);

    Routine CoAction();
    void CreateProjectile();
    void OnShotArrived();
    Routine CoCreateLazer();
    void FireLazer();
    /// Says whether the enemy survived.
    bool Strike(const Ref<BaseEnemy>& enemy, float percent, bool isEnhanceSkill) const;

    Object* drone = nullptr;
    Object* muzzle = nullptr;
    std::vector<Vec2> path;
    float lapSeconds = 0;

    Orders orders;
    Tween tweenPath;
    Ref<BaseEnemy> lastTarget;
    Vec2 lastTargetPosition;
    bool activeLazer = false;
};
