/*
 * Covers hero growth as the hero screen uses it, with level caps, breaks, stars and the progress
 * shown, then a hero's own stats and the order of the roster. Unlike the plain record methods,
 * LevelUp here also stops at the cap of the current break. The first fixture makes the wallet
 * rich, so a refusal comes from a rule and not from a lack of experience; the second only sorts.
 */
#include "player/rules/HeroGrowth.h"

#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/HeroRoster.h"
#include "player/rules/HeroStats.h"
#include "support/FreshPlayer.h"

namespace {

using namespace Hero::Utility;
using Next = HeroProgress::Next;

// The first cap is level 2, and breaking it takes one star and 5 stones; the second cap is level 3
// and ends the table. Stars cost 2 and then 3 copies, with no third row.
class HeroGrowth : public FreshPlayer {
protected:
    HeroGrowth()
    {
        tables.Set(E::Chart::Char_list, "3", R"({"rarity": "rare", "atk": 100, "atk_delta": 10})")
            .Set(E::Chart::Char_list, "1", R"({"rarity": "rare"})")
            .Set(E::Chart::Char_list, "2", R"({"rarity": "rare"})")
            .Setting("char_star_up_delta_rare", "0.5")
            .Replace(E::Chart::Char_break_lv, R"([
                {"index": "1", "char_break_lv": 2, "rare": 5, "char_break_star": 1},
                {"index": "2", "char_break_lv": 3, "rare": 5}])")
            .Replace(E::Chart::Char_star_up, R"([
                {"index": "1", "char_rarity": "rare", "char_star": 1, "char_star_up_delta": 2},
                {"index": "2", "char_rarity": "rare", "char_star": 2, "char_star_up_delta": 3}])")
            .Load();
        wallet.char_exp = wallet.char_break_exp = 1'000'000;
    }
};

TEST_F(HeroGrowth, LevelsStopAtEachCapAndABreakNeedsTheCapTheStarsAndTheStones)
{
    EXPECT_FALSE(LevelBreak("3")) << "below the cap";
    EXPECT_TRUE(LevelUp("3"));
    EXPECT_FALSE(LevelUp("3"));
    // At the cap the next step is named by what is missing. Stars come first, so the break is not
    // offered until the hero has one.
    EXPECT_EQ(GetProgress("3").next, Next::MoreStars);
    EXPECT_FALSE(LevelBreak("3"));

    // The grade is set directly to avoid paying copies. With 4 stones the next step is already
    // Break although the call is refused: GetProgress looks at level and stars, not at the wallet.
    heroes.characterDict.at("3").grade = 1;
    wallet.char_break_exp = 4;
    EXPECT_EQ(GetProgress("3").next, Next::Break);
    EXPECT_FALSE(LevelBreak("3"));
    wallet.char_break_exp = 10;
    EXPECT_TRUE(LevelBreak("3"));

    EXPECT_TRUE(LevelUp("3"));
    // Level 3 is the last cap, so nothing follows, even though the 5 stones left would cover the
    // price in row 2.
    EXPECT_EQ(GetProgress("3").next, Next::Nothing);
    EXPECT_FALSE(LevelUp("3") || LevelBreak("3"));
    EXPECT_EQ(GetProgress("3").level, 3);
    EXPECT_EQ(wallet.char_break_exp, 5);
}

// Progress and price can still be asked for: an unowned hero shows level 0 with the first cap and
// the cost of the first star. The unchanged wallet shows that the refused calls charged nothing.
TEST_F(HeroGrowth, AHeroWhoIsNotOwnedCannotGrow)
{
    EXPECT_FALSE(LevelUp("1") || LevelBreak("1") || GradeUp("1"));
    EXPECT_EQ(GetProgress("1").level, 0);
    EXPECT_EQ(GetProgress("1").levelCap, 2);
    EXPECT_EQ(GradeUpOffer("1").cost, 2);
    EXPECT_EQ(wallet.char_exp, 1'000'000);
}

TEST_F(HeroGrowth, StarringUpAllTakesEveryStarThatTheCopiesPayFor)
{
    // Hero 3 pays 2 + 3 of its 9 copies, keeps 4 and reaches the top in one call. Hero 2 has one
    // copy too few and is left out of the result, and hero 1 can pay for exactly one star.
    heroes.characterDict.at("3").amount = 9;
    heroes.AddCharacter("2").amount = 1;
    heroes.AddCharacter("1").amount = 2;

    const auto raised = GradeUpAll();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].characterIndex, "3");
    EXPECT_EQ(std::pair(raised[0].preGrade, raised[0].nextGrade), std::pair(0, 2));
    EXPECT_EQ(raised[1].characterIndex, "1");
    EXPECT_EQ(raised[1].nextGrade, 1);
    EXPECT_EQ(heroes.characterDict.at("3").amount, 4);
    EXPECT_TRUE(GetProgress("3").isTopGrade);
    // A second call finds nothing left to raise, since copies beyond the top grade are not spent.
    EXPECT_TRUE(GradeUpAll().empty());
}

TEST_F(HeroGrowth, OwnStatsCountStarsThenLevelsThenDiceAndNothingShared)
{
    CharacterInformation& hero = heroes.characterDict.at("3");
    hero.grade = 2;
    hero.level = 11;
    hero.dice_option_list = {{.stat_type = E::DiceStatType::atk, .stat_value = 10}};
    hero.dice_all_s = true;
    statLevels.atk_level = 50;
    // Two stars at 0.5 double 100 to 200, ten level gains add 100, and the dice add 10 percent of
    // that 300. The 50 shared attack levels must not show.
    EXPECT_EQ(HeroStats::Own("3").stat.attack, 330);

    // Divides by the table's own chance, so the test holds whatever value is shipped: two stars
    // double it, and an unowned hero keeps the plain value.
    const auto chance = [](const char* id) {
        return HeroStats::Own(id).stat.critical_chance /
            DataManager::Require<CharacterListInformation>(id).crit_chance;
    };
    EXPECT_FLOAT_EQ(chance("3"), 2);
    EXPECT_FLOAT_EQ(chance("1"), 1) << "not owned";
}

class HeroList : public FreshPlayer {
protected:
    // Sorts in place, so the order left by one call is the starting point of the next. The party
    // passed in has an empty slot and a hero with show 0, and neither may upset the result.
    std::string Sorted(Roster& roster, SortingType sortingType)
    {
        SortRoster(roster, {"3", "", "hidden"}, sortingType);
        std::string ids;
        for (const HeroManagementItemData& hero : roster)
            ids += hero.characterId + " ";
        return ids;
    }
};

TEST_F(HeroList, PutsThePartyFirstThenTheOwnedThenTheRestAndKeepsEqualsInOrder)
{
    tables
        .Replace(E::Chart::Char_list, R"([
            {"index": "hidden", "rarity": "legend", "show": 0},
            {"index": "far", "rarity": "normal", "show": 1},
            {"index": "dream", "rarity": "legend", "show": 1},
            {"index": "plain", "rarity": "normal", "show": 1},
            {"index": "epic", "rarity": "epic", "show": 1},
            {"index": "veteran", "rarity": "normal", "show": 1},
            {"index": "3", "rarity": "normal", "show": 1}])")
        .Load();
    for (const char* id : {"hidden", "plain", "epic"})
        heroes.AddCharacter(id);
    heroes.AddCharacter("veteran").level = 9;

    Roster roster = GetRoster();
    // All three sorts work on the same roster and depend on their order. Level ties keep plain
    // before epic at first; after the sort by rarity, epic stands ahead and the next sort by level
    // leaves it there.
    EXPECT_EQ(Sorted(roster, SortingType::Level), "3 veteran plain epic dream far hidden ");
    EXPECT_EQ(Sorted(roster, SortingType::Rarity), "3 epic veteran plain dream far hidden ");
    EXPECT_EQ(Sorted(roster, SortingType::Level), "3 veteran epic plain dream far hidden ");
    // The hero with show 0 is listed last, locked and at level 0, although the player owns it and
    // it is in the party.
    EXPECT_TRUE(roster.back().isLock);
    EXPECT_EQ(roster.back().level, 0);
    EXPECT_EQ(roster.back().index, 6);
}

} // namespace
