/*
 * Links an enemy and a pooled bar to each other: hpBar lets the next Show find the same bar, and
 * owner gives Poll the place to follow. Show passes the share of health to Activate. That sets the
 * two fills which Paint draws or, at zero, cuts both links and gives the bar back.
 */
#include "battle/hud/HpBar.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/hud/Gauge.h"
#include "battle/hud/PartyArea.h"
#include "core/resources/PoolManager.h"
#include "core/system/Fixed.h"
#include "core/ui/Theme.h"
#include "core/ui/UIManager.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"

namespace {

constexpr float Border = 2.5f;
constexpr float AlphaOverParty = 0.3f;

} // namespace

HpBar::HpBar()
{
    box.width = 48;
    box.height = 11;
    pivot = {0.5f, -0.5f};
}

void HpBar::Show(BaseEnemy& enemy)
{
    // A pool lets one more than its limit live.
    if (!enemy.hpBar)
        enemy.hpBar = PoolManager::Instance().SpawnWithInMaxCount(
            TemplateName, MaxAlive - 1, enemy.Position(), 0, &UIManager::GetHpBarParent());
    if (!enemy.hpBar)
        return;
    HpBar& bar = *enemy.hpBar->GetComponent<HpBar>();
    bar.owner = enemy;
    bar.Activate(Gauge::Fill(enemy.Hp(), enemy.MaxHp()));
}

void HpBar::OnEnable()
{
    hpFill = 1;
    hitFill = 1;
}

void HpBar::Activate(float value)
{
    // Each hit starts the wait anew, and an emptied bar goes back with none running.
    catchUp.Stop();
    hpFill = value;
    if (hpFill > 0) {
        // The trail of the hit only shows while somebody watches; unseen, the bar falls at once.
        if (WorldView::Current().IsSeen())
            catchUp = StartRoutine(CoCatchUp());
        else
            hitFill = hpFill;
        return;
    }
    // Both links go before the despawn, so that the enemy's next Show asks for a bar instead of
    // using one already returned.
    if (const Ref<BaseEnemy> enemy = std::exchange(owner, nullptr))
        enemy->hpBar = nullptr;
    PoolManager::Instance().Despawn(&GetObject());
}

Routine HpBar::CoCatchUp()
{
    co_await Fixed::WaitForSeconds(Gauge::TrailDelay);
    hitFill = hpFill;
}

void HpBar::Poll()
{
    if (owner)
        GetObject().Teleport(owner->GetObject().DrawPosition());
}

void HpBar::Paint(Painter& painter) const
{
    const Rect area = LocalRect();
    const Rect inside = area.Expanded(-Border);
    painter.PushAlpha(PartyArea.Contains(GetObject().Position()) ? AlphaOverParty : 1);
    painter.DrawBox(area, {.color = theme::color::Ink, .radius = area.h / 2});
    // Drawn first, so white shows only past the health: after a fall from 1 to 0.6 it fills 0.6 to
    // 1 until the trail ends.
    if (hitFill > hpFill)
        painter.DrawBoxFilled(inside, inside.h / 2, Color::White, FillMode::FromLeft, hitFill);
    painter.DrawBoxFilled(inside, inside.h / 2, theme::color::Short, FillMode::FromLeft, hpFill);
    painter.PopAlpha();
}
