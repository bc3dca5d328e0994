#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

class BaseEnemy;
class Body;
class DataReader;

/// Walks an enemy straight to the fortress, until it is in range or touches the wall.
class EnemyMovement : public Component {
public:
    /// Readies it for the enemy's new life.
    virtual void Allocate();
    /// One frame of walking.
    virtual void Movement();
    void Halt();
    void SetCanMove(bool value);
    /// Shoves it that far, unless that would put it on the fortress.
    void NuckBack(Vec2 direction, float distance);

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float moveSpeed = 0; ///< World units a game second.
    float attack_range = 0;

protected:
    /// Switches to attacking if the fortress, standing at `fortress`, is in range.
    bool StopIfInRange(Vec2 fortress);

    BaseEnemy* enemy = nullptr;
    Body* rigid = nullptr;
    bool canMove = true;

private:
    bool isAtWall = false;
    Tween knockBack;
};

/// The boss that takes a winding path to the fortress, mirrored half of the time.
class ExpDungeonBossMovement final : public EnemyMovement {
public:
    void Allocate() override;
    void Movement() override;
    /// Keys: "wayPoints", a list of world positions that ends within range of the fortress.
    void Read(const DataReader& data);

private:
    std::vector<Vec2> wayPoints;
    std::size_t currentWayPointIndex = 0;
};
