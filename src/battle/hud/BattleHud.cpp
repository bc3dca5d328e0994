/*
 * Builds the battle's screens and wires them to BattleEvents, so the combat code raises events
 * without knowing the popups. Stages and dungeons share one set of screens and popups, and each
 * adds its own on top. That set includes the damage read-outs, which can also be created alone.
 */
#include "battle/hud/BattleHud.h"

#include "battle/BattleEvents.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/hud/DamageText.h"
#include "battle/hud/HpBar.h"
#include "battle/hud/UIActiveSkill.h"
#include "battle/hud/UIDealChart.h"
#include "battle/hud/UIDungeonScene.h"
#include "battle/hud/UIFortessHpBar.h"
#include "battle/hud/UIHealParticle.h"
#include "battle/hud/UIPreset.h"
#include "battle/hud/UIStageInformation.h"
#include "battle/popups/UIBossAppearPopup.h"
#include "battle/popups/UIDepeatPopup.h"
#include "battle/popups/UIVictoryPopup.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Templates.h"

namespace {

// T must be a component with a TemplateName; the template builds its widget by adding T to the
// object it is given.
template <class T>
void RegisterWidget()
{
    Templates::Current().Register(
        T::TemplateName, [](Object& object) { object.AddComponent<T>(); });
}

/// What stages and dungeons have in common.
void CreatePartyScreens()
{
    BattleHud::CreateReadouts();
    UIManager& screens = UIManager::Instance();
    screens.CreateSceneUI<UIFortessHpBar>();
    screens.CreateSceneUI<UIActiveSkill>();
    screens.CreateSceneUI<UIDealChart>();

    BattleEvents& events = BattleEvents::Instance();
    // The handlers are passed as they are, so the values an event is raised with become the
    // arguments of the popup's Open.
    events.bossAnnounced.Subscribe(&screens, &UIBossAppearPopup::Open);
    events.bossDefeated.Subscribe(&screens, &UIVictoryPopup::Open);
    // The fortress raises this when it falls on a stage. In a dungeon it calls DungeonClear
    // instead.
    events.partyDefeated.Subscribe(&screens, &UIDepeatPopup::Open);
}

} // namespace

void BattleHud::RegisterTemplates()
{
    RegisterWidget<DamageText>();
    RegisterWidget<HpBar>();
    RegisterWidget<UIHealParticle>();
}

void BattleHud::CreateStage()
{
    CreatePartyScreens();
    UIManager::Instance().CreateSceneUI<UIStageInformation>();
    UIManager::Instance().CreateSceneUI<UIPreset>();
}

void BattleHud::CreateDungeon()
{
    CreatePartyScreens();
    UIManager::Instance().CreateSceneUI<UIDungeonScene>();
}

void BattleHud::CreateReadouts()
{
    // CreatePartyScreens already does this, so calling it beside CreateStage or CreateDungeon
    // would subscribe a second time.
    BattleEvents::Instance().enemyDamaged.Subscribe(
        &UIManager::Instance(), [](BaseEnemy& enemy, const BigInt& damage, bool isCritical) {
            DamageText::Show(enemy.Top(), damage, isCritical);
            // The killing blow still shows its number but brings up no bar over a fallen enemy.
            if (!enemy.IsBoss && enemy.IsAlive())
                HpBar::Show(enemy);
        });
}
