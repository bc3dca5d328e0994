#pragma once

#include "engine/tween/Ease.h"
#include "skills/targeting/Targeting.h"

/// Jumps to a point in one arc, in engine time, and reports the enemies round where it lands.
class BazierCurveProjectile final : public Component {
public:
    /// Aims at where the enemy stands now.
    BazierCurveProjectile& SetTarget(const BaseEnemy& enemy);
    BazierCurveProjectile& SetDestPosition(Vec2 point);
    BazierCurveProjectile& SetDuration(float seconds);
    BazierCurveProjectile& SetDamageRange(float radius);
    BazierCurveProjectile& SetDestAction(ImpactAction action);
    void Activate();
    void Deactivate();

    /// Keys: "duration" (1); "curve", the jump's ease (linear); "scaleCurve", its scale by the
    /// seconds since the launch (none).
    void Read(const DataReader& data);
    void Update() override;

private:
    void Land();

    float duration = 1;
    Curve curve;
    Curve scaleCurve;

    float range = 2;
    float checkTime = 0;
    Vec2 descPosition;
    ImpactAction destAction;
};
