/*
 * Checks growth at the level of the records: heroes gain levels, stars and breaks, equipment takes
 * experience and serves as material, and artifacts stack. The fixture replaces the cost tables
 * with very short ones, so the last row is reached within a few calls. Beside the result, the
 * tests follow the side effects, namely what was paid, the quest and figure counters, and the
 * events sent.
 */
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/EquipUtility.h"
#include "player/rules/HeroUtility.h"
#include "support/FreshPlayer.h"

namespace {

using Clear = E::QuestClearType;

// Hero 3 is the one a fresh player owns. The reference to it is bound before the constructor body
// loads the tables, and at() throws if the hero is missing.
class Growth : public FreshPlayer {
protected:
    Growth()
    {
        tables.Set(E::Chart::Char_list, "3", R"({"rarity": "rare"})")
            .Replace(E::Chart::Char_lv_up,
                R"([{"index": "1", "rare": 10}, {"index": "2", "rare": 20}, {"index": "3"}])")
            .Replace(E::Chart::Char_break_lv,
                R"([{"index": "1", "rare": 5}, {"index": "2", "rare": 50}])")
            .Replace(E::Chart::Char_star_up, R"([
                {"index": "1", "char_rarity": "rare", "char_star": 1, "char_star_up_delta": 3}])")
            .Set(E::Chart::Equip_list, "cap", R"({"rarity": "rare", "exp_value": 7})")
            .Replace(E::Chart::Equip_lv_up, R"([{"index": "1", "rarity_rare": 100},
                {"index": "2", "rarity_rare": 200}, {"index": "3", "rarity_rare": 300}])")
            .Setting("equip_material_exp", "50")
            .Load();
    }

    CharacterInformation& hero = heroes.characterDict.at("3");
};

// Hero 3 pays 10 and then 20, leaving 70 of 100, and stops at level 3, whose row has no price.
// Hero 4 is not owned and is refused with enough in the wallet. Refusals send no event and count
// for no quest, so each counter shows 2.
TEST_F(Growth, ALevelUpPaysCountsAndStopsAtTheLastLevel)
{
    int notices = 0;
    events.heroStrengthened.Subscribe([&] { ++notices; });
    wallet.char_exp = 9;
    EXPECT_FALSE(heroes.LevelUp("3"));
    wallet.char_exp = 100;
    EXPECT_FALSE(heroes.LevelUp("4"));
    EXPECT_TRUE(heroes.LevelUp("3"));
    EXPECT_TRUE(heroes.LevelUp("3"));
    EXPECT_FALSE(heroes.LevelUp("3"));

    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(wallet.char_exp, 70);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(tracking.dailyQuestDict[Clear::char_lv_up], 2);
    EXPECT_EQ(tracking.guideQuestDict[Clear::char_lv_up_3], 2);
    EXPECT_EQ(tracking.guideQuestDict[Clear::char_lv_up_1], 0);
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::rare_char_lv_up], 2);
}

TEST_F(Growth, StarsAndBreaksAreRefusedUnpaidOrAtTheTop)
{
    hero.amount = 2;
    wallet.char_break_exp = 4;
    EXPECT_FALSE(heroes.GradeUp("3"));
    EXPECT_FALSE(heroes.LevelBreakUp("3"));

    hero.amount = 10;
    wallet.char_break_exp = 100;
    // The first pass succeeds and the second is refused with the same values expected, which
    // proves that a refusal takes nothing. The break is refused although 95 would pay the 50 of
    // row 2: the last row marks the top and is not for sale.
    for (const bool allowed : {true, false}) {
        EXPECT_EQ(heroes.GradeUp("3"), allowed);
        EXPECT_EQ(heroes.LevelBreakUp("3"), allowed);
        EXPECT_EQ(std::tuple(hero.grade, hero.amount, hero.break_level), std::tuple(1, 7, 2));
        EXPECT_EQ(wallet.char_break_exp, 95);
    }
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::char_star_up], 1);
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::rare_char_star_up], 1);
}

TEST_F(Growth, OnlyAFirstEpicOrLegendHeroIsAnnounced)
{
    std::vector<E::Rarity> announced;
    events.newHeroObtained.Subscribe([&](E::Rarity rarity) { announced.push_back(rarity); });
    const std::string epic = UnownedHero(E::Rarity::epic);
    // The rare hero is new but not announced, and the second grant of the epic one only adds
    // copies, 3 + 2 = 5.
    heroes.GetCharacter(UnownedHero(E::Rarity::rare), 1);
    heroes.GetCharacter(epic, 3);
    heroes.GetCharacter(epic, 2);

    EXPECT_EQ(heroes.characterDict.at(epic).amount, 5);
    EXPECT_EQ(announced, std::vector{E::Rarity::epic});
    EXPECT_FALSE(heroes.AddCharacter("2").summonNew);
    EXPECT_TRUE(heroes.AddCharacter("4").summonNew);
    // An unknown id must throw before an entry is made, otherwise a hero without a table row would
    // stay in the record.
    EXPECT_THROW(heroes.GetCharacter("nobody", 1), DataError);
    EXPECT_FALSE(heroes.characterDict.contains("nobody"));
}

TEST_F(Growth, StarsTurnYellowAndThenRed)
{
    // Reduces the five star sprites to one letter each, the first after the last underscore of the
    // sprite id.
    const auto colours = [](int grade) {
        std::string initials;
        for (int position = 0; position < Hero::Utility::GradeStarCount; ++position) {
            const std::string& id = Hero::Utility::GetGradeStarSprite(position, grade).Id();
            initials += id[id.rfind('_') + 1];
        }
        return initials;
    };
    EXPECT_EQ(colours(0), "ggggg");
    EXPECT_EQ(colours(3), "yyygg");
    // Grades past 5 start again from the left in red: 7 is 5 + 2, so two stars are red and three
    // stay yellow.
    EXPECT_EQ(colours(7), "rryyy");
}

// Both copies of the first grant count as new, while a later copy of the same id does not, and the
// id enters the list of gained equipment once.
TEST_F(Growth, EquipmentIsNewOnceAndKeepsItsExperienceAtTheTop)
{
    equipment.GetEquipement("cap", 2);
    equipment.GetEquipement("cap", 1);
    ASSERT_EQ(equipment.equipementList.size(), 3u);
    EXPECT_TRUE(equipment.equipementList[1].isNew);
    EXPECT_FALSE(equipment.equipementList[2].isNew);
    EXPECT_EQ(equipment.gainEquipementList, std::vector<std::string>{"cap"});

    EquipInformation& piece = equipment.GetEquipementInformation(0);
    // From 1000, 100 and 200 are spent on the way to level 3, and the remaining 700 are kept.
    // Level 3 is the top, so the piece cannot rise although 700 exceeds the 300 in its row.
    piece.AddExp(1000);
    EXPECT_EQ(std::pair(piece.level, piece.exp), std::pair(3, 700));
    EXPECT_EQ(tracking.guideQuestDict[Clear::equip_lv_up], 2);
    EXPECT_FALSE(piece.CanLevelUp());
}

TEST_F(Growth, MaterialIsNeverWorthLessThanAFreshPieceAndDoesNotOverflow)
{
    // Builds a loose piece that is in no inventory, since the worth depends only on its id, level
    // and experience.
    const auto worth = [](int level, int exp) {
        return EquipInformation{.id = "cap", .level = level, .exp = exp}.GetExpValue();
    };
    EXPECT_EQ(worth(1, 90), 7);
    // Levels 1 and 2 cost 300, and half of 300 - 40 is 130, plus the 7 of a fresh piece. At level
    // 2 with 150, the same sum would fall below 7, so 7 is the floor.
    EXPECT_EQ(worth(3, 40), 137);
    EXPECT_EQ(worth(2, 150), 7);
    // The maximum adds up all rows, the last one included: 100 + 200 + 300.
    EXPECT_EQ(Equip::Utility::GetEquipLevelUpMaxValue(E::Rarity::rare), 600);

    // A billion times the 50 percent setting passes the 32-bit range before the division by 100,
    // so the product needs a wider type. The tolerance takes in the 7 and any rounding.
    tables.Set(E::Chart::Equip_lv_up, "1", R"({"rarity_rare": 1000000000})").Load();
    EXPECT_NEAR(worth(2, 0), 500'000'000, 100);
}

TEST_F(Growth, ArtifactsStackAndSumTheirBonusesByJob)
{
    tables
        .Replace(E::Chart::Arti_list, R"([
            {"index": "a", "job": "melee", "stat_value": 0.1},
            {"index": "b", "job": "melee", "stat_value": 1.2, "stat_delta": 0.5},
            {"index": "c", "job": "all", "stat_value": 50},
            {"index": "unowned", "job": "melee", "stat_value": 50}])")
        .Load();
    // An artifact is new only after a first grant of a single copy: two copies at once, or one
    // more later, clear the mark.
    artifacts.GetArtifact("a", 1);
    artifacts.GetArtifact("b", 2);
    artifacts.GetArtifact("c", 1);
    artifacts.GetArtifact("c", 1);

    EXPECT_TRUE(artifacts.artiDict.at("a").isNew);
    EXPECT_FALSE(artifacts.artiDict.at("b").isNew);
    EXPECT_FALSE(artifacts.artiDict.at("c").isNew);
    EXPECT_EQ(artifacts.artiDict.at("b").artiAmount, 2);
    // The three owned artifacts stand at level 1 each, as copies do not raise the level. The melee
    // bonus is 0.1 + 1.2 + 0.5; neither the artifact for all jobs nor the unowned one joins in.
    EXPECT_EQ(artifacts.GetAllLevelOfRarity(E::Rarity::normal), 3);
    EXPECT_EQ(artifacts.GetStat(E::Job::melee, E::StatType::atk), 1.8f);
    EXPECT_EQ(artifacts.GetStat(E::Job::melee, E::StatType::hp), 0);
}

} // namespace
