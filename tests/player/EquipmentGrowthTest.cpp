/*
 * Follows equipment from being chosen for a hero to being used up in a level-up. Pieces are known
 * by their position in one shared list, and consuming some of them shifts the rest, which a
 * level-up in progress has to follow. Choosing material and experience only prepares the level-up;
 * Apply is what changes the wallet and the list.
 */
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/EquipLevelUp.h"
#include "player/rules/EquipWear.h"
#include "player/rules/QuestUtility.h"
#include "support/FreshPlayer.h"

namespace {

using namespace Equip::Utility;
using Type = E::EquipType;
using Positions = std::vector<int>;

class EquipmentGrowth : public FreshPlayer {
protected:
    EquipmentGrowth()
    {
        tables.Set(E::Chart::Char_list, "3", R"({"job": "ranged"})")
            .Set(E::Chart::Equip_list, "equip_ranged_boots_normal", R"({"exp_value": 30})")
            .Set(E::Chart::Equip_list, "equip_ranged_boots_rare", R"({"exp_value": 120})")
            .Replace(E::Chart::Equip_lv_up, R"([
                {"index": "1", "rarity_normal": 10, "rarity_rare": 50, "rarity_legend": 5000},
                {"index": "2", "rarity_normal": 20, "rarity_rare": 60, "rarity_legend": 5000},
                {"index": "3", "rarity_normal": 30, "rarity_rare": 70, "rarity_legend": 5000},
                {"index": "4", "rarity_normal": 40, "rarity_rare": 80, "rarity_legend": 5000}])")
            .Load();
    }

    // Returns the position of the new piece, which holds only until an earlier piece is removed.
    // An empty wearer means that nobody wears it.
    int Give(const std::string& kind, int level = 1, const std::string& wearer = "")
    {
        pieces.push_back({.id = "equip_" + kind, .level = level, .character_id = wearer});
        return static_cast<int>(pieces.size()) - 1;
    }

    std::vector<EquipInformation>& pieces = equipment.equipementList;
};

TEST_F(EquipmentGrowth, TheBestPiecesAreTheStrongestOfTheJobThatNoOtherHeroWears)
{
    Give("tanker_glove_legend");
    Give("ranged_boots_legend", 1, "1");
    // One legend is for another job and the other is on hero 1, so neither is an improvement for
    // hero 3.
    EXPECT_FALSE(CanWearBetter("3"));

    Give("ranged_boots_normal", 1, "3");
    const int first = Give("ranged_boots_rare");
    Give("ranged_boots_rare");
    const int helmet = Give("ranged_helmet_normal");
    EXPECT_TRUE(CanWearBetter("3"));
    WearBest("3");
    // Of two equal rare boots the earlier one is taken. The guide counts the two pieces put on,
    // and the empty glove slot adds nothing.
    EXPECT_EQ(FindWorn("3", Type::boots), first);
    EXPECT_EQ(FindWorn("3", Type::helmet), helmet);
    EXPECT_EQ(FindWorn("3", Type::glove), NoPiece);
    EXPECT_EQ(Quest::Utility::GetAmount(E::QuestType::Guide, E::QuestClearType::equip_wear), 2);
    EXPECT_FALSE(CanWearBetter("3"));

    ReleaseAll("3");
    EXPECT_FALSE(WearsAny("3"));
    EXPECT_TRUE(WearsAny("1"));
}

TEST_F(EquipmentGrowth, AStrongerCopyEarnsAPartyMemberADotOnceEquipmentIsOpen)
{
    Give("ranged_boots_rare", 1, "3");
    Give("ranged_boots_rare", 3);
    EXPECT_FALSE(HasUpgradeNotice("3", Type::boots));
    OpenAllContents();
    EXPECT_TRUE(HasUpgradeNotice("3", Type::boots));
    EXPECT_FALSE(HasUpgradeNotice("3", Type::glove));
    // The notice also looks at the level, so the level 3 copy raises it, while CanWearBetter
    // compares kinds and sees no difference.
    EXPECT_FALSE(CanWearBetter("3")) << "the same kind of piece";
}

TEST_F(EquipmentGrowth, BothOrdersKeepTheWornPieceOnTop)
{
    Positions list{Give("ranged_boots_normal", 3), Give("ranged_boots_rare"),
        Give("ranged_boots_normal", 1, "3"), Give("ranged_boots_rare", 2)};
    SortPieces(list, SortType::Grade);
    // After the worn piece, grade puts rare before normal and the higher level first among equals;
    // sorting by level instead brings the level 3 piece forward.
    EXPECT_EQ(list, (Positions{2, 3, 1, 0}));
    SortPieces(list, SortType::Level);
    EXPECT_EQ(list, (Positions{2, 0, 3, 1}));
}

TEST_F(EquipmentGrowth, ALevelUpGivesWhatItsPreviewShowedAndKeepsHoldOfItsPiece)
{
    const int before = Give("ranged_boots_normal");
    Give("tanker_glove_epic");
    EquipLevelUp levelUp(Give("ranged_boots_rare", 1, "3"));
    const int after = Give("ranged_boots_normal");
    wallet.equip_exp = 100;
    // The two chosen pieces lie on either side of the one being raised, so removing them shifts
    // its position from 2 to 1.
    levelUp.ToggleStuff(after);
    levelUp.ToggleStuff(before);
    levelUp.SetAmount(55);
    // 30 + 30 from the pieces and 55 from the wallet make 115. Levels 1 and 2 cost 50 and 60,
    // which leads to level 3 with 5 left.
    const EquipProgress preview = levelUp.Preview();
    EXPECT_EQ(std::tuple(preview.level, preview.exp, preview.isUp), std::tuple(3, 5, true));

    ASSERT_TRUE(levelUp.Apply());
    EXPECT_EQ(wallet.equip_exp, 45);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(levelUp.Position(), 1);
    EXPECT_EQ(std::tuple(pieces[1].level, pieces[1].exp), std::tuple(3, 5));
    // Only the 5 stored in the piece remain in the total, so a second Apply could not spend the
    // same choice again.
    EXPECT_EQ(levelUp.GetTotalLevelUpValue(), 5) << "nothing stays chosen";

    // Level 4 is the top, so the attempt is refused and the chosen 45 stay in the wallet.
    pieces[1].level = 4;
    levelUp.SetAmount(45);
    EXPECT_FALSE(levelUp.Apply());
    EXPECT_EQ(wallet.equip_exp, 45);
}

TEST_F(EquipmentGrowth, EachAutomaticStepAimsOneLevelHigherWithExperienceBeforePieces)
{
    EquipLevelUp levelUp(Give("ranged_boots_rare"));
    const int rare = Give("ranged_boots_rare");
    const int normal = Give("ranged_boots_normal");
    wallet.equip_exp = 90;

    // Level 2 needs 50, all from the wallet. Level 3 needs 110 in total: the wallet's 90 run out
    // and the normal piece's 30 cover the rest. Level 4 needs 180, which takes the rare piece as
    // well.
    EXPECT_TRUE(levelUp.AutoSelect(levelUp.Spares()));
    EXPECT_EQ(levelUp.GetTotalLevelUpValue(), 50);
    EXPECT_TRUE(levelUp.AutoSelect(levelUp.Spares()));
    EXPECT_EQ(levelUp.Amount(), 90);
    EXPECT_TRUE(levelUp.HasStuff(normal));
    EXPECT_FALSE(levelUp.HasStuff(rare));
    EXPECT_TRUE(levelUp.AutoSelect(levelUp.Spares()));
    EXPECT_TRUE(levelUp.Preview().IsMax());
    EXPECT_FALSE(levelUp.AutoSelect(levelUp.Spares()));
}

TEST_F(EquipmentGrowth, TheAutomaticChoiceSparesLegendsAndNeverCreditsTheWallet)
{
    EquipLevelUp legend(Give("ranged_boots_legend"));
    const int twin = Give("ranged_boots_legend");
    const int rare = Give("ranged_boots_rare");
    legend.AutoSelect(legend.Spares());
    EXPECT_FALSE(legend.HasStuff(twin));
    EXPECT_TRUE(legend.HasStuff(rare));

    EquipLevelUp normal(Give("ranged_boots_normal"));
    wallet.equip_exp = 7;
    // The rare piece alone brings 120, more than the 60 that lead to the top. The experience still
    // missing is then below zero, and taking that from the wallet would add to it, so the 7 must
    // stay as they are.
    normal.ToggleStuff(rare);
    normal.ResetAutoSelectLevel();
    ASSERT_TRUE(normal.AutoSelect(normal.Spares()));
    normal.Apply();
    EXPECT_EQ(wallet.equip_exp, 7);
}

} // namespace
