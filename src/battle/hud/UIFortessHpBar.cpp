/*
 * Mirrors the fortress's health and state from battle events into a bar, a text and one of two
 * icons.
 */
#include "battle/hud/UIFortessHpBar.h"

#include "battle/BattleEvents.h"
#include "battle/hud/Gauge.h"
#include "core/ui/Kit.h"

using namespace ui::nodes;

namespace {

constexpr float Height = 32;

} // namespace

Node UIFortessHpBar::Layout()
{
    // Both icons share one place and enter the array in the order they are laid, which must follow
    // the values of E::FortressState, since ChangeState picks by index.
    const auto stateIcon = [this](std::string_view sprite) {
        return Image(icon, sprite).Size(56).At(Anchor::Left, {-38, 0});
    };
    return Stack({.width = 612, .height = Height}, Bar(hpFill, theme::GreenBar).Height(Height),
        Label(hpText, theme::Small), stateIcon("Growth/ui_icon_hp"),
        stateIcon("Growth/ui_icon_def").Animated(Motion::Pulse))
        .At(Anchor::Bottom, {18, Height - Top});
}

void UIFortessHpBar::Awake()
{
    BaseUI::Awake();
    // Leaves a single icon visible before the first state event arrives; until then both would be
    // drawn on top of each other.
    ChangeState(E::FortressState::Normal);
    BattleEvents::Instance().fortressHpChanged.Subscribe(this, &UIFortessHpBar::Refresh);
    BattleEvents::Instance().fortressStateChanged.Subscribe(this, &UIFortessHpBar::ChangeState);
}

void UIFortessHpBar::Refresh(const BigInt& hp, const BigInt& maxHp)
{
    hpFill->SetValue(Gauge::Fill(hp, maxHp));
    hpText->SetText(Gauge::Text(hp, maxHp));
}

void UIFortessHpBar::ChangeState(E::FortressState fortressState)
{
    hpFill->SetBarStyle(
        fortressState == E::FortressState::Undead ? theme::YellowBar : theme::GreenBar);
    for (int state = 0; state < icon.Count(); ++state)
        icon[state]->SetActive(state == static_cast<int>(fortressState));
}
