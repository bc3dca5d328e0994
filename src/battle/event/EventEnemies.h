#pragma once

#include "engine/scene/Component.h"

class Body;

/// An enemy of the scripted event. It has no stats: a skill that touches it removes it.
class EventEnemy : public Component {
public:
    /// Does nothing unless the collider is that of such an enemy.
    static void Wipe(const Collider& collider);

protected:
    virtual void OnRemoved() = 0;
};

/// One of the crowd: it runs to the fortress and stays there, and leaves a made-up number behind.
class EventEnemyMovement final : public EventEnemy {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnRemoved() override;

private:
    Body* rigid = nullptr;
    bool canMove = true;
};

/// The boss, whose removal begins the closing steps.
class EventIgnoreCollision final : public EventEnemy {
public:
    explicit EventIgnoreCollision(Ref<Object> endEventController);

protected:
    void OnRemoved() override;

private:
    Ref<Object> endEventController;
};

/// Pours the crowd onto the field from all four sides.
class EnemySpawner final : public Component {
public:
    static constexpr int MaxCount = 100;

    void CreateEnemyWave() { StartRoutine(CoCreateEnemyWave()); }

private:
    Routine CoCreateEnemyWave();
    Object& CreateEnemy(int kind, int area);
};
