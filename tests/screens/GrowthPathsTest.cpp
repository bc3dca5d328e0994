/*
 * Taps through the growth screens as a player would and checks that each gain reaches the hero in
 * the running battle. The fixture fills the tables with round percentages, and a table of paths
 * pairs a way to open a screen with the widgets to tap and the stats expected afterwards. One
 * parameterised test walks that table. Further tests on the same fixture cover the power notice,
 * the show of a new star, the timing of held and automatic actions, and a key that depends on the
 * mode. Expected numbers follow from the fixture's rows, so a change there moves them.
 */
#include "battle/BattleEvents.h"
#include "core/sound/SoundManager.h"
#include "core/util/ExtensionContainer.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "screens/heroes/dice/UIHeroDicePopup.h"
#include "screens/heroes/figures/UIFigurePopup.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "screens/main/notices/UICombatPowerPopup.h"
#include "skills/SkillComponents.h"
#include "support/BattleField.h"
#include "support/UiTest.h"

#include <cstdlib>

namespace {

/// A battle whose only hero has 1000 attack, 400 defence and 2000 health, and one dice slot. Every
/// roll succeeds and every draw has one outcome.
class GrowthPaths : public BattleField {
protected:
    GrowthPaths()
    {
        using Chart = E::Chart;
        // Zero base values and zero gains per level keep these rows out of the totals, so the
        // hero's 1000, 400 and 2000 move only by what a test does.
        for (const char* stat : {"atk", "def", "hp"})
            tables.Set(Chart::Common_stat, stat, R"({"ref_level": [0], "base_stat": [0],
                "stat_lv_up_delta": [0], "max_stat_lv": [99], "base_gold_cost": [1],
                "gold_delta": [1]})");
        // Gains count in percent of the hero's own stat, and the four pieces differ so that a
        // total tells which are worn: boots 10 and glove 20 bring attack to 1300, armor 30 brings
        // health to 2600, helmet 40 brings defence to 560. The star delta of 0 keeps the hero's
        // grade out of these sums.
        tables
            .Set(Chart::Char_list, "3", R"({"rarity": "rare", "job": "ranged", "atk": 1000,
                "def": 400, "hp": 2000, "all_s_dice_open_stat_type": "def",
                "all_s_dice_open_value": 5})")
            .Setting("char_star_up_delta_rare", "0")
            .Set(Chart::Ads_buff, "0",
                R"({"bonus_buff_atk": 0, "bonus_buff_def": 0, "bonus_buff_hp": 0})")
            .Set(Chart::Equip_type_info, "boots", R"({"rare_value": 10, "rare_delta": 1})")
            .Set(Chart::Equip_type_info, "glove", R"({"rare_value": 20})")
            .Set(Chart::Equip_type_info, "armor", R"({"rare_value": 30})")
            .Set(Chart::Equip_type_info, "helmet", R"({"rare_value": 40})")
            .Set(Chart::Equip_lv_up, "1", R"({"rarity_rare": 10})")
            .Set(Chart::Equip_lv_up, "2", R"({"rarity_rare": 10})")
            .Set(Chart::Equip_lv_up, "3", R"({"rarity_rare": 10})")
            .Setting("dice_rare_option_num", "1")
            .Setting("dice_add_stat_star", "1")
            .Setting("dice_unlock_0", "5")
            .Replace(Chart::Dice_add_stat, R"([{"index": "1", "rarity": "S", "stat": "hp",
                "min_stat": 25, "max_stat": 25, "prob": 10000}])")
            .Replace(Chart::Arti_list, R"([{"index": "arti_feather", "rarity": "normal",
                "stat_type": "atk", "stat_value": 3, "stat_delta": 2, "job": "ranged",
                "name_text_loc": "arti_feather_name"}])")
            .Set(Chart::Arti_lvup_prob, "1", R"({"lvup_prob": 10000, "lvup_need": 1})")
            .Set(Chart::Figure_list, "figure_rat", R"({"open_value": 1, "effect_type": "char_def",
                "base_stat": 10, "star_up_value": [1, 1, 1, 1, 1], "star_1_stat": 20,
                "star_up_prob": [100, 100, 100, 100, 100], "enhance_value": [75, 75.15]})");
        RegisterSkillComponents();
        Begin();
        Player().guide_quest_level = 200;
        PlayerUtil::GetPlayerCharacter().characterDict.at("3").grade = 1;
        PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
        // Tests below count on these amounts: equip_exp has to read 1000 where the key does
        // nothing, and 10 dice pay for exactly two rolls at 5 each.
        wallet.equip_exp = 1000;
        wallet.dice = 10;
        wallet.gacha_arti_ticket = 10;
        wallet.figure_coin = 100;
        World::Current().Run(3); // The scene fades in.
    }
};

// Takes no arguments, so that its address fits Path::open directly.
void OpenHero()
{
    UIHeroGrowthPopup::Open({"3"}, "3");
}

// Gives the player one piece of each type, then opens the popup, in that order so that it opens on
// them. With "3" as wearer they start on the hero, as the paths that take off or level a piece
// need. The order of the types matters too: the paths expect boots, glove and armor at equipedList
// 0, 1 and 2.
void OpenWithPieces(const std::string& wearer)
{
    for (const std::string type : {"boots", "glove", "armor", "helmet"}) {
        // The id joins job, type and rarity, which have to agree with the hero's row and the
        // Equip_type_info rows above.
        PlayerUtil::GetPlayerEquip().equipementList.push_back(
            {.id = "equip_ranged_" + type + "_rare", .level = 1, .character_id = wearer});
    }
    OpenHero();
}

// Zero copies leave the player without the artifact, which is where the summoning path starts. The
// expected attack follows 3 + 2 × level percent: 1050 at level 1, 1070 after one level-up, and
// 1110 at level 4, once three copies are spent at one a level.
void OpenArtifacts(int copies)
{
    if (copies > 0)
        PlayerUtil::GetPlayerArti().GetArtifact("arti_feather", copies);
    UIHeroPopup::Open();
    UIManager::Instance().FindOpenPopup<UIHeroPopup>()->GotoTab(UIHeroPopup::ArtifactTab);
}

// No value and zero are different starts: without a value the figure is not owned and can be
// acquired, while 0 is an owned figure that has no star yet. Defence then goes to 440 by the base
// 10 percent, or to 480 by the 20 percent of the first star.
void OpenFigures(std::optional<int> star)
{
    if (star) {
        PlayerUtil::GetPlayerInformation().figure_list.push_back(
            {.index = "figure_rat", .star = *star, .effect_type = E::FigureEffectType::char_def});
    }
    UIFigurePopup::Open();
}

struct Path {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // A plain function pointer, so a lambda given here cannot capture anything.
    void (*open)();
    // Tapped in order; later widgets may sit on a popup that an earlier tap opened.
    std::vector<const char*> taps;
    // Whole totals after the last tap, not gains.
    int attack, defence, health;
};

// A stat that a path should leave alone is listed at its starting value, so a gain that lands on
// the wrong stat fails too. Taking off the glove, for example, leaves attack at 1100 from the
// boots alone, and levelling the boots adds their delta of 1 percent: 10 + 1 + 20 gives 1310.
const Path Paths[] = {
    {"WearOnePiece", [] { OpenWithPieces(""); },
        {"UIHeroGrowthPopup/equipedList[2]", "UIEquipGrowthPopup/contents[0]",
            "UIEquipGrowthPopup/equipButton"},
        1000, 400, 2600},
    {"WearAll", [] { OpenWithPieces(""); }, {"UIHeroGrowthPopup/equipementAutoEquipeButton"}, 1300,
        560, 2600},
    {"TakeOffOnePiece", [] { OpenWithPieces("3"); },
        {"UIHeroGrowthPopup/equipedList[1]", "UIEquipGrowthPopup/equipButton"}, 1100, 560, 2600},
    {"TakeOffAll", [] { OpenWithPieces("3"); }, {"UIHeroGrowthPopup/equipementAutoReleaseButton"},
        1000, 400, 2000},
    {"LevelAPiece", [] { OpenWithPieces("3"); },
        {"UIHeroGrowthPopup/equipedList[0]", "UIEquipGrowthPopup/OpenLevelUp",
            "UIEquipGrowthPopup/autoSelectButton", "UIEquipGrowthPopup/LevelUp"},
        1310, 560, 2600},
    // The one slot's S also earns the bonus for all S.
    {"RollDice", OpenHero, {"UIHeroGrowthPopup/diceButton", "UIHeroDicePopup/optionButton"}, 1000,
        420, 2500},
    {"RollDiceAutomatically", OpenHero,
        {"UIHeroGrowthPopup/diceButton", "UIHeroDicePopup/autoOptionButton",
            "UIDiceSelectAbilityPopup/GiveAbility", "UIHeroDicePopup/Close"},
        1000, 420, 2500},
    {"SummonAnArtifact", [] { OpenArtifacts(0); }, {"UIArtiSummonPage/oneSummonButton"}, 1050, 400,
        2000},
    {"LevelAnArtifact", [] { OpenArtifacts(3); },
        {"UIArtiSummonPage/infiniteScroll[0]/levelUpButton"}, 1070, 400, 2000},
    {"LevelAllArtifacts", [] { OpenArtifacts(3); }, {"UIArtiSummonPage/allLevelUpButton"}, 1110,
        400, 2000},
    {"AcquireAFigure", [] { OpenFigures({}); },
        {"UIFigurePopup/figureGroupItems[0]", "UIFigureInfoPopup/acquireButton",
            "UIFigureInfoPopup/Close", "UIFigurePopup/Close"},
        1000, 440, 2000},
    {"StarUpAFigure", [] { OpenFigures(0); },
        {"UIFigurePopup/figureGroupItems[0]", "UIFigureInfoPopup/starUpButton",
            "UIFigureInfoPopup/Close", "UIFigurePopup/Close"},
        1000, 480, 2000},
    {"EnhanceAFigure", [] { OpenFigures(5); },
        {"UIFigurePopup/figureGroupItems[0]", "UIFigureInfoPopup/enhanceButton",
            "UIFigureInfoPopup/Close", "UIFigurePopup/Close"},
        1000, 700, 2000},
};

// The parameter is an index into Paths, which both the test body and the name generator look up.
class EachGrowthPath : public GrowthPaths, public testing::WithParamInterface<std::size_t> {};

TEST_P(EachGrowthPath, ReachesTheHeroInTheRunningBattle)
{
    const Path& path = Paths[GetParam()];
    path.open();
    for (const char* widget : path.taps)
        Finger::Tap(widget);
    EXPECT_EQ(HeroAt().Stat().attack, path.attack);
    EXPECT_EQ(HeroAt().Stat().defence, path.defence);
    EXPECT_EQ(HeroAt().Stat().max_hp, path.health);
    // The keep is expected to carry the hero's defence and health, so a gain has to reach it as
    // well.
    EXPECT_EQ(Keep().Stat().defence, path.defence);
    EXPECT_EQ(Keep().Stat().max_hp, path.health);
}

INSTANTIATE_TEST_SUITE_P(ByTaps, EachGrowthPath, testing::Range<std::size_t>(0, std::size(Paths)),
    [](const auto& info) { return Paths[info.param].name; });

// The notice shows the size of the change, whichever way it goes: the last step drops from 100,099
// percent to 99 and still reads as 2,000,000.
TEST_F(GrowthPaths, AChangeOfCombatPowerShowsItsNoticeWhateverItsSize)
{
    BattleEvents::Instance().combatPowerChanged.Subscribe(UICombatPowerPopup::Open);
    // Sets the total that the first change is measured from; 49 percent then counts as 49 × 20 =
    // 980.
    Player().UpdateTotalCombatPower();
    // A percent more attack is 20 more power.
    auto& figure = Player().figure_list.emplace_back(
        FigureInformation{.index = "figure_ogre", .effect_type = E::FigureEffectType::char_atk});
    // Each change is taken from the percentage before it: from 49 to 99 is 50 × 20 = 1000.
    for (const auto& [percent, change] :
        {std::pair(49, 980), {99, 1000}, {100'099, 2'000'000}, {99, 2'000'000}}) {
        figure.effect_value = static_cast<float>(percent);
        InGameManager::Instance().OpenCombatPowerUp();
        EXPECT_EQ(Finger::Read("UICombatPowerPopup/updownText"),
            ExtensionContainer::ToShortString(change));
        // Each notice has to be gone before the next change, or the next read could find the old
        // text.
        World::Current().Run(3);
        ASSERT_FALSE(Finger::Sees("UICombatPowerPopup/updownText"));
    }
}

TEST_F(GrowthPaths, AStarsShowOutlastsALevelUpAndEndsWithoutAChime)
{
    // SDL's dummy driver opens without a sound device. It has to be chosen before the audio is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Current().Open());
    CharacterInformation& hero = PlayerUtil::GetPlayerCharacter().characterDict.at("3");
    hero.amount = 1000;
    PlayerUtil::GetPlayerWallet().char_exp = 1'000'000;
    OpenHero();

    Finger::Tap("UIHeroGrowthPopup/gradeUpButton");
    World::Current().Run(1.5);
    EXPECT_EQ(hero.grade, 2);
    EXPECT_EQ(SoundManager::Instance().PlayingEffectCount(), 0) << "only the button is heard";

    World::Current().Run(1); // till its sparkle is gone

    // A second press within the show does nothing, also after a level-up has redrawn the popup.
    Finger::Tap("UIHeroGrowthPopup/gradeUpButton");
    Finger::Tap("UIHeroGrowthPopup/levelUpButton");
    Finger::Tap("UIHeroGrowthPopup/gradeUpButton");
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.grade, 3);

    // Nor has the level-up taken the new star's own show away: it still springs up, with more
    // sparkle than a level-up gives.
    std::size_t sparks = 0;
    // Sparks come and go, so the highest count over a second and a half is kept rather than the
    // count at one moment.
    for (int step = 0; step < 15; ++step) {
        World::Current().Run(0.1);
        sparks = std::max(
            sparks, Finger::Find<ui::Widget>("UIHeroGrowthPopup/sparkles").Children().size());
    }
    EXPECT_GT(sparks, 6u) << "the star's sparkle";
}

// The only row to draw is an S, so a wish for SS is never met and the rolling ends only when the
// dice run out.
TEST_F(GrowthPaths, TheAutomaticRollPaysAfterAQuarterSecondAndThenEveryTenth)
{
    UIHeroDicePopup::Open("3");
    UIManager::Instance().FindOpenPopup<UIHeroDicePopup>()->SetAutoSelectOptions(
        {.rarity = E::DiceRarity::SS});
    // The times add up to 0.2, 0.31, 0.42 and 1.42 s. Rolls at 0.25 and 0.35 s take 5 dice each,
    // and the last second shows that an empty wallet stays at 0.
    for (const auto& [seconds, dice] : {std::pair(0.2, 10), {0.11, 5}, {0.11, 0}, {1, 0}}) {
        World::Current().Run(seconds);
        EXPECT_EQ(PlayerUtil::GetPlayerWallet().dice, dice);
    }
}

TEST_F(GrowthPaths, TheHeldChoiceStepsAtOnceThenAfterAFifthOfASecondAndThenEveryTenth)
{
    OpenWithPieces("3");
    Finger::Tap("UIHeroGrowthPopup/equipedList[0]");
    Finger::Tap("UIEquipGrowthPopup/OpenLevelUp");
    // Pressed without a release, so the button stays held through the loop.
    Finger::Send(
        InputEvent::Type::PointerDown, Finger::Reach("UIEquipGrowthPopup/autoSelectButton"));
    // Read at 0.15, 0.26 and 0.37 s, between the steps at 0, 0.2 and 0.3 s. Each step adds 10, the
    // amount in each Equip_lv_up row.
    for (const auto& [seconds, chosen] : {std::pair(0.15, "x10"), {0.11, "x20"}, {0.11, "x30"}}) {
        World::Current().Run(seconds);
        EXPECT_EQ(Finger::Read("UIEquipGrowthPopup/selectAmountText"), chosen);
    }
}

TEST_F(GrowthPaths, TheKeyForExperienceWorksInLocalModeOnly)
{
    OpenWithPieces("3");
    // Local mode comes second because its key press changes the wallet, and the other pass expects
    // the untouched 1000.
    for (const bool isLocal : {false, true}) {
        MainSystem::Instance().Boot({.IsLocal = isLocal});
        Finger::Tap("UIHeroGrowthPopup/equipedList[0]");
        Finger::Press(Key::Digit0);
        EXPECT_EQ(PlayerUtil::GetPlayerWallet().equip_exp, isLocal ? 50'000 : 1000);
        // Closed so that the next pass can reach the hero popup's list again.
        Finger::Tap("UIEquipGrowthPopup/Close");
    }
}

} // namespace
