/*
 * Drives the artifact page and the figure window through presses and taps while a battle runs,
 * then reads the effect from levels, tickets, quest counts and the heroes' total health. The
 * artifact holds move on with World::Run, so presses between two such calls happen at one moment.
 */
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "screens/heroes/artifacts/UIArtiSummonPage.h"
#include "screens/heroes/figures/UIFigurePopup.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"

namespace {

/// The artifact tab and the figure window over a running battle.
class Collections : public BattleField {
protected:
    Collections()
    {
        // With these values each attempt succeeds and needs 1, so an artifact's level tells how
        // many attempts were made.
        tables.Set(E::Chart::Arti_lvup_prob, "1", R"({"lvup_prob": 10000, "lvup_need": 1})")
            .Set(E::Chart::Figure_list, "figure_rat",
                R"({"open_value": 1, "effect_type": "char_hp", "base_stat": 100})");
        RegisterSkillComponents();
        Begin();
        World::Current().Run(3); // The scene fades in.
    }

    static UIArtiSummonPage& OpenArtifacts()
    {
        UIHeroPopup::Open();
        UIHeroPopup& window = *UIManager::Instance().FindOpenPopup<UIHeroPopup>();
        window.GotoTab(UIHeroPopup::ArtifactTab);
        return *window.GetPage<UIArtiSummonPage>(UIHeroPopup::ArtifactTab);
    }

    static int LevelOf(const std::string& id)
    {
        return PlayerUtil::GetPlayerArti().GetArtiInformation(id)->level;
    }
};

TEST_F(Collections, QuickPressesLeaveOneHoldWhichStaysWithItsArtifact)
{
    PlayerUtil::GetPlayerArti().GetArtifact("arti_acorn", 9);
    PlayerUtil::GetPlayerArti().GetArtifact("arti_candle", 9);
    UIArtiSummonPage& page = OpenArtifacts();
    page.Press_Down("arti_acorn");
    // No time runs between this release and the next press, yet the first hold must end: acorn
    // gains its one level, from 1 to 2.
    page.Press_Up();
    page.Press_Down("arti_candle");
    World::Current().Run(0.36); // Attempts at 0, 0.2 and 0.3 s.
    page.Press_Up();
    // A second after the release shows that no attempt follows.
    World::Current().Run(1);
    EXPECT_EQ(LevelOf("arti_acorn"), 2);
    EXPECT_EQ(LevelOf("arti_candle"), 4);
}

TEST_F(Collections, APressDuringASummonCostsAndCountsNothing)
{
    PlayerUtil::GetPlayerWallet().gacha_arti_ticket = 100;
    OpenArtifacts();
    auto& summon = Finger::Find<ui::Button>("UIArtiSummonPage/oneSummonButton");
    summon.onClick.Emit();
    // Read after the first click and compared after a second one with no time between, while the
    // summon is still under way.
    const int left = PlayerUtil::GetPlayerWallet().gacha_arti_ticket;
    summon.onClick.Emit();
    EXPECT_EQ(PlayerUtil::GetPlayerWallet().gacha_arti_ticket, left);
    EXPECT_EQ(PlayerUtil::GetPlayerTracking().guideQuestDict[E::QuestClearType::gacha_arti], 1);
}

TEST_F(Collections, AFigureStrengthensTheHeroesWhenItsWindowCloses)
{
    const BigInt before = CharacterManager::Instance().GetCharacterTotalHp();
    UIFigurePopup::Open();
    Finger::Tap("UIFigurePopup/figureGroupItems[0]");
    Finger::Tap("UIFigureInfoPopup/acquireButton");
    Finger::Tap("UIFigureInfoPopup/Close");
    Finger::Tap("UIFigurePopup/Close");
    // A base_stat of 100 on char_hp adds 100 percent, hence twice the health.
    EXPECT_EQ(CharacterManager::Instance().GetCharacterTotalHp(), before * 2);
}

} // namespace
