#pragma once

#include "engine/base/BigInt.h"
#include "engine/ui/Node.h"

namespace ui {
class Bar;
}

/// Drives the two bars of a boss panel: the health with its trail, and the fight's time limit.
class BossGauges final : public Component {
public:
    BossGauges(Ref<ui::Bar> health, Ref<ui::Bar> time)
        : health(std::move(health)), time(std::move(time))
    {
    }

    /// Of the bars, unless their place is narrower.
    static constexpr float Width = 380;

    /// The bars with the boss's mark beside them.
    static ui::Node Layout(const ui::Slot<ui::Bar>& health, const ui::Slot<ui::Bar>& time);

    /// Fills both bars and starts the countdown, which stands still while play is stopped. It
    /// gives a second's grace before the time bar starts to fall.
    void Begin(const BigInt& maxHp, float timeLimit, std::function<void()> onTimeOut);
    void Refresh(const BigInt& hp, const BigInt& maxHp);
    void End();

private:
    Routine CoCountDown(float timeLimit, std::function<void()> onTimeOut);
    Routine CoCatchUp();

    Ref<ui::Bar> health;
    Ref<ui::Bar> time;
    RoutineHandle catchUp;
    Tween hpTween;
};
