#include "core/util/ExtensionContainer.h"
#include "player/rules/HeroStats.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "screens/heroes/window/HeroCard.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"

namespace {

/// A battle with one rare hero, whose stars each add a tenth to its attack, defence and health.
class HeroGrowthFigures : public BattleField {
protected:
    HeroGrowthFigures()
    {
        tables
            .Set(E::Chart::Char_list, "3", R"({"rarity": "rare", "atk": 1000, "def": 400,
                "hp": 2000})")
            .Setting("char_star_up_delta_rare", "0.1");
        RegisterSkillComponents();
        Begin();
        Player().guide_quest_level = 200;
        World::Current().Run(3); // The scene fades in.
    }
};

TEST_F(HeroGrowthFigures, ThePowerBesideTheLevelRisesWithAStar)
{
    CharacterInformation& hero = PlayerUtil::GetPlayerCharacter().characterDict.at("3");
    hero.amount = 1000;
    UIHeroGrowthPopup::Open({"3"}, "3");
    World::Current().Run(1);
    const std::string before = Finger::Read("UIHeroGrowthPopup/combatPowerText");
    Finger::Tap("UIHeroGrowthPopup/gradeUpButton");
    World::Current().Run(3);
    ASSERT_EQ(hero.grade, 1);
    const std::string after = Finger::Read("UIHeroGrowthPopup/combatPowerText");
    EXPECT_NE(after, before);
    EXPECT_EQ(after, ExtensionContainer::ToShortString(HeroStats::Own("3").CombatPower()));
}

TEST_F(HeroGrowthFigures, AHeroNotOwnedOffersNoLevelAtAnyPrice)
{
    ASSERT_FALSE(PlayerUtil::GetPlayerCharacter().GetCharacterInformation("1"));
    UIHeroGrowthPopup::Open({"3", "1"}, "1");
    World::Current().Run(1);
    EXPECT_FALSE(Finger::Sees("UIHeroGrowthPopup/levelUpButton"));
    EXPECT_TRUE(Finger::Sees("UIHeroGrowthPopup/notOwnedMark"));
}

TEST_F(HeroGrowthFigures, ACardsLevelTagStandsAboveTheBust)
{
    UIManager::Instance().CreateSceneUI<Sandbox>(ui::Layer::Hud, ui::nodes::Embed<HeroCard>());
    auto& card = Finger::Find<HeroCard>("Sandbox/HeroCard");
    card.ShowHero("3");
    card.SetLevel(22);
    card.SetGrade(2);
    World::Current().Run(0.1);
    const Rect tag = Finger::Find("Sandbox/HeroCard/levelText").CanvasRect();
    const Rect bust = Finger::Find("Sandbox/HeroCard/faceIcon").CanvasRect();
    ASSERT_FALSE(tag.IsEmpty());
    EXPECT_LE(tag.Max().y - bust.y, tag.h / 4) << "the tag lies over the hair";
}

} // namespace
