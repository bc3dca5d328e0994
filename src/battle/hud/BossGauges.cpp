/*
 * Runs a boss fight's bars with two routines: one counts the time down for the whole fight, the
 * other lets the health trail catch up after a hit. Begin starts the first, each Refresh restarts
 * the second, and End stops both.
 */
#include "battle/hud/BossGauges.h"

#include "battle/hud/Gauge.h"
#include "core/system/Fixed.h"
#include "core/system/GameState.h"
#include "core/ui/Kit.h"
#include "engine/scene/Clock.h"

using namespace ui::nodes;

namespace {

constexpr float GraceSeconds = 1;
constexpr float CatchUpSeconds = 0.25f;
/// The share of the time at which its bar turns red.
constexpr float LittleTime = 0.25f;

} // namespace

Node BossGauges::Layout(const ui::Slot<ui::Bar>& health, const ui::Slot<ui::Bar>& time)
{
    return Column({.width = Width, .gap = 4},
        Stack(Bar(health, theme::RedBar).Height(32),
            Image("Lobby/ui_icon_boss").Size(56).At(Anchor::Left, {-36, 0})),
        Stack(Bar(time, theme::BlueBar).Height(16),
            Image("Lobby/ui_icon_clock").Size(28).At(Anchor::Left, {-18, 2}))
            .Margin({44, 0, 24, 0}));
}

void BossGauges::Begin(const BigInt& maxHp, float timeLimit, std::function<void()> onTimeOut)
{
    // Ends an earlier countdown, which could otherwise call its onTimeOut during the new fight.
    End();
    health->SetValue(1);
    health->SetTrail(1);
    health->SetText(Gauge::Text(maxHp, maxHp));
    time->SetValue(1);
    time->SetBarStyle(theme::BlueBar);
    StartRoutine(CoCountDown(timeLimit, std::move(onTimeOut)));
}

void BossGauges::Refresh(const BigInt& hp, const BigInt& maxHp)
{
    // The trail stays where it was, so quick hits share one slide: from 1, hits to 0.8 and 0.6
    // within the delay give a single slide from 1 to 0.6.
    hpTween.Kill();
    catchUp.Stop();
    health->SetValue(Gauge::Fill(hp, maxHp));
    health->SetText(Gauge::Text(hp, maxHp));
    catchUp = StartRoutine(CoCatchUp());
}

void BossGauges::End()
{
    StopAllRoutines();
    hpTween.Kill();
}

Routine BossGauges::CoCountDown(float timeLimit, std::function<void()> onTimeOut)
{
    // A limit of 29.5 ends at 31, while the bar is empty at 30.5. A limit of 0 or less leaves the
    // bar alone and ends after the grace second.
    const float end = GraceSeconds + std::ceil(std::max(timeLimit, 0.f));
    for (float elapsed = 0; elapsed < end;) {
        co_await NextPhysicsStep();
        if (!GameState::IsGamePlay())
            continue;
        // Game time, so at double speed the limit passes twice as fast.
        elapsed += Clock::FixedDeltaTime * GameState::GameSpeed();
        // With a limit of 30, elapsed 16 gives 0.5, and the bar turns red after 23.5.
        if (timeLimit > 0)
            time->SetValue(1 - (elapsed - GraceSeconds) / timeLimit);
        if (time->GetValue() < LittleTime)
            time->SetBarStyle(theme::RedBar);
    }
    onTimeOut();
}

Routine BossGauges::CoCatchUp()
{
    co_await Fixed::WaitForSeconds(Gauge::TrailDelay);
    // Both ends are read after the delay, so the slide aims at the health shown by then.
    hpTween = Tween::To(this, health->GetTrail(), health->GetValue(), CatchUpSeconds,
        [this](float now) { health->SetTrail(now); });
}
