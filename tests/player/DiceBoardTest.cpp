/*
 * Rolls the dice options of one hero against a stat table that yields only S and SS. The hero's
 * grade opens slots, locks keep a slot's option and raise the price, and a target can end a roll
 * early. Dice spent and options drawn carry over between the rolls of a test.
 */
#include "player/rules/DiceBoard.h"

#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "support/FreshPlayer.h"

namespace {

using Grade = E::DiceRarity;
using Result = DiceBoard::Result;

class DiceRolls : public FreshPlayer {
protected:
    DiceRolls()
    {
        tables.Set(E::Chart::Char_list, "3", R"({"rarity": "rare"})")
            .Setting("dice_rare_option_num", "3")
            .Setting("dice_add_stat_star", "1,2,3")
            .Setting("dice_unlock_0", "5")
            .Setting("dice_unlock_1", "8")
            .Replace(E::Chart::Dice_add_stat, R"([
                {"index": "1", "rarity": "S", "stat": "hp", "min_stat": 2, "max_stat": 3, "prob": 9000},
                {"index": "2", "rarity": "SS", "stat": "hp", "min_stat": 2, "max_stat": 3, "prob": 1},
                {"index": "3", "rarity": "SS", "stat": "hp", "min_stat": 2, "max_stat": 3, "prob": 999}])")
            .Load();
        wallet.dice = 20;
    }

    // Both members are initialised before the constructor body loads its tables, so the reference
    // and the board have to remain valid across Load.
    CharacterInformation& hero = heroes.characterDict.at("3");
    DiceBoard board{"3"};
};

TEST_F(DiceRolls, ARarityTakesTheDrawsOfAllItsRows)
{
    // Draws 1 to 9000 belong to S. SS has two rows, 9001 alone and 9002 to 10000, which together
    // weigh 1000.
    EXPECT_EQ(Dice::Utility::GetRarityOfDraw(9000), Grade::S);
    EXPECT_EQ(Dice::Utility::GetRarityOfDraw(9001), Grade::SS);
    EXPECT_EQ(Dice::Utility::GetRarityOfDraw(10000), Grade::SS);
    EXPECT_EQ(Dice::Utility::GetWeight(Grade::SS), 1000);
}

TEST_F(DiceRolls, OnlyOpenUnlockedSlotsRollAndEachRollPaysThePriceOfItsLocks)
{
    EXPECT_EQ(board.Roll(), Result::Refused) << "no slot is open";
    EXPECT_FALSE(board.ToggleLock(0));
    hero.grade = 2;
    EXPECT_EQ(board.Roll(), Result::Rolled);
    ASSERT_EQ(hero.dice_option_list.size(), 2u);
    EXPECT_FALSE(hero.dice_all_s) << "the third slot is empty";

    board.ToggleLock(0);
    board.ToggleLock(1);
    // With both open slots locked there is nothing to roll, so no dice are taken: 20 less the
    // first roll's 5 is still 15.
    EXPECT_EQ(board.Roll(), Result::Refused);
    EXPECT_EQ(wallet.dice, 15);

    board.ToggleLock(1);
    hero.grade = 3;
    const float kept = board.Option(0)->stat_value;
    // One lock raises the price from 5 to 8, leaving 7, too few for another such roll. All three
    // slots are now filled from a table without lower rarities.
    EXPECT_EQ(board.Roll(), Result::Rolled);
    EXPECT_EQ(board.Option(0)->stat_value, kept);
    EXPECT_TRUE(hero.dice_all_s);
    EXPECT_EQ(board.Roll(), Result::Refused);
    EXPECT_EQ(wallet.dice, 7);
}

TEST_F(DiceRolls, ATargetEndsTheRollAndLeavesTheLaterSlots)
{
    hero.grade = 3;
    hero.dice_option_list.assign(3, {Grade::C, E::DiceStatType::atk, 1});
    // The rarity is a minimum and an empty stat list accepts any stat, so the S or SS drawn in the
    // first slot already meets A.
    EXPECT_EQ(board.Roll(DiceTarget{Grade::A, {}}), Result::TargetDrawn);
    EXPECT_NE(board.Option(0)->rarity, Grade::C);
    EXPECT_EQ(board.Option(1)->rarity, Grade::C);
    EXPECT_FALSE(hero.dice_all_s);

    // The table holds only hp, so an atk target cannot be met and the roll goes through all three
    // slots.
    EXPECT_EQ(board.Roll(DiceTarget{Grade::A, {E::DiceStatType::atk}}), Result::Rolled);
    EXPECT_NE(board.Option(2)->rarity, Grade::C);
}

} // namespace
