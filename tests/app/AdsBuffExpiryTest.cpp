/*
 * Turns on the boss damage buff, leaves it one second to run and checks that 120 frames later the
 * hero's stat is back at its earlier value.
 */
#include "app/Wiring.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/AdsBuffUtility.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"

namespace {

using AdsBuffExpiry = BattleField;

TEST_F(AdsBuffExpiry, TheHeroesLoseTheBuffWithNoPopupOpen)
{
    constexpr auto type = E::AdsBuffType::BossDamage;
    RegisterSkillComponents();
    Begin();
    ConnectSignals();
    const float plain = HeroAt().Stat().boss_additive_damage;
    AdsBuff::Utility::Activate(type);
    CharacterManager::Instance().AllCharacterStatRefresh();
    // Without a proven rise, the last check would also pass for a buff that had never applied.
    ASSERT_GT(HeroAt().Stat().boss_additive_damage, plain);

    PlayerUtil::GetPlayerTracking().adsBuffDict[type].remainTimeSeconds = 1;
    Frames(120);
    EXPECT_EQ(HeroAt().Stat().boss_additive_damage, plain);
}

} // namespace
