#pragma once

#include "engine/ui/Widget.h"

class BaseEnemy;

/// The pooled health bar at the feet of a wounded enemy, which holds it until it leaves the field.
class HpBar final : public ui::Widget {
public:
    static constexpr const char* TemplateName = "HpBar";
    static constexpr int MaxAlive = 50;

    HpBar();

    /// Shows the enemy's health on its bar, giving it one if there is one to spare.
    static void Show(BaseEnemy& enemy);
    /// An empty bar returns to its pool.
    void Activate(float value);

    void OnEnable() override;

protected:
    void Poll() override;
    void Paint(Painter& painter) const override;

private:
    Routine CoCatchUp();

    Ref<BaseEnemy> owner;
    RoutineHandle catchUp;
    float hpFill = 1;
    float hitFill = 1;
};
