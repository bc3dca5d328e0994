/*
 * Compares what the growth screens and the hero card show with the player's records and the game's
 * own formulas. The fixture starts a battle with one hero of known stats, and each test sets the
 * wallet it needs, opens a screen, lets it settle and reads the widgets by path. The tests cover
 * the power text after growth, a hero that is not owned, a row of the common growth popup, and the
 * place of a card's level tag.
 */
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/HeroStats.h"
#include "player/rules/HeroUtility.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "screens/heroes/window/HeroCard.h"
#include "screens/main/growth/UICommonGrowthPopup.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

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

TEST_F(HeroGrowthFigures, ThePowerBesideTheLevelIsTheHerosListingPower)
{
    CharacterInformation& hero = PlayerUtil::GetPlayerCharacter().characterDict.at("3");
    hero.amount = 1000;
    PlayerUtil::GetPlayerWallet().char_exp = 1'000'000;
    UIHeroGrowthPopup::Open({"3"}, "3");
    World::Current().Run(1);
    // Worked out anew at each call, so the second comparison uses the power after the level and
    // the star.
    const auto listed = [] {
        return ExtensionContainer::ToShortString(CharacterListData::GetDefaultCombatPower("3"));
    };
    EXPECT_EQ(Finger::Read("UIHeroGrowthPopup/combatPowerText"), listed());
    Finger::Tap("UIHeroGrowthPopup/levelUpButton");
    Finger::Tap("UIHeroGrowthPopup/gradeUpButton");
    World::Current().Run(3);
    // Checked before the text: had the taps done nothing, the old text would still match the old
    // power.
    ASSERT_EQ(std::pair(hero.level, hero.grade), std::pair(2, 1));
    EXPECT_EQ(Finger::Read("UIHeroGrowthPopup/combatPowerText"), listed());
}

// The popup is given both heroes and opens on the one that is missing from the records. Its cost
// reads as 0 beside the 500 in the wallet, and pressing must neither create the hero nor spend
// anything.
TEST_F(HeroGrowthFigures, AHeroNotOwnedOffersALevelAtNoCostThatChangesNothing)
{
    ASSERT_FALSE(PlayerUtil::GetPlayerCharacter().GetCharacterInformation("1"));
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    wallet.char_exp = 500;
    UIHeroGrowthPopup::Open({"3", "1"}, "1");
    World::Current().Run(1);
    ASSERT_TRUE(Finger::Sees("UIHeroGrowthPopup/levelUpButton"));
    EXPECT_EQ(Finger::Read("UIHeroGrowthPopup/levelNeedCurrency/amountText"), "500/0");

    const Vec2 button = Finger::Reach("UIHeroGrowthPopup/levelUpButton");
    // Held for two seconds rather than tapped, so that the repeats of a held button are covered as
    // well as the first press.
    Finger::Send(InputEvent::Type::PointerDown, button);
    World::Current().Run(2);
    Finger::Send(InputEvent::Type::PointerUp, button);
    World::Current().Run(0.5);
    EXPECT_FALSE(PlayerUtil::GetPlayerCharacter().GetCharacterInformation("1"));
    EXPECT_EQ(wallet.char_exp, 500);
}

TEST_F(HeroGrowthFigures, AGrowthRowShowsItsLevelAndValueAndNoLevelAhead)
{
    PlayerUtil::GetPlayerWallet().gold = 1'000'000;
    UICommonGrowthPopup::Open();
    World::Current().Run(1);
    Finger::Tap("UICommonGrowthPopup/multipleButtons[1]");
    // The text that level 10 would have; the row itself stands at level 0.
    const std::string ahead = Utility::ToText("text_level_format", 10);
    std::vector<std::string> shown;
    // Collects the texts in sight below a widget, depth first. A hidden widget ends its branch, so
    // texts under it do not count. The lambda receives itself as `self` because it has no name to
    // call itself by.
    const auto gather = [&shown](const auto& self, const ui::Widget& widget) -> void {
        if (!ui::IsVisible(widget))
            return;
        if (std::string text = widget.ShownText(); !text.empty())
            shown.push_back(std::move(text));
        for (const ui::Widget* child : widget.Children())
            self(self, *child);
    };
    gather(gather, Finger::Find("UICommonGrowthPopup/itemList[0]"));
    // Finding the current level first shows that the gathering works, which gives the absence of
    // the other text its meaning.
    EXPECT_THAT(shown, testing::Contains(Utility::ToText("text_level_format", 0)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(ahead)));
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
    // y grows downwards, so this is how far the tag's bottom reaches below the bust's top. A tag
    // 40 high may overlap by 10 at most; one that clears the bust gives a negative number.
    EXPECT_LE(tag.Max().y - bust.y, tag.h / 4) << "the tag lies over the hair";
}

} // namespace
