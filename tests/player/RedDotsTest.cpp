/*
 * Fills player records and chart tables, runs the notice manager's full pass and compares the
 * counters it leaves for the marks under test. The fixture unlocks the contents first, because
 * locked contents keep most marks from being written. Table edits are loaded before the counting.
 * Several tests then change one record and count again, to see what that change lights or puts
 * out.
 */
#include "core/system/LocalCache.h"
#include "player/PlayerData.h"
#include "player/notices/RedNotiManager.h"
#include "player/notices/RedNotify.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "support/FreshPlayer.h"

namespace {

using Mark = E::RedNotiType;
using RedNotify::GetCount;

class RedDots : public FreshPlayer {
protected:
    RedDots() { OpenAllContents(); }

    /// The counters after a full pass.
    std::vector<int> Counts(std::initializer_list<Mark> marks)
    {
        // The full pass is repeated on every call, so a test may edit a record between two counts
        // without refreshing anything itself.
        dots.Initialize();
        std::vector<int> counts;
        for (const Mark mark : marks)
            counts.push_back(GetCount(mark));
        return counts;
    }
    int Count(Mark mark) { return Counts({mark})[0]; }

    RedNotiManager& dots = RedNotiManager::Instance();
};

TEST_F(RedDots, LockedContentsStayDarkAndASignInClearsEverything)
{
    std::vector<Mark> written;
    RedNotify::OnRedPointChange().Subscribe([&](Mark mark) { written.push_back(mark); });
    // Level -1 locks the contents that the fixture opened, so of all the marks set below just the
    // six expected ones reach the subscriber, in enumeration order.
    account.guide_quest_level = -1;
    for (const Mark mark : E::Values<Mark>())
        RedNotify::SetMark(mark, 3);
    EXPECT_EQ(written,
        (std::vector{Mark::Equip_LevelUp, Mark::Equip_helmet, Mark::Equip_armor, Mark::Equip_glove,
            Mark::Equip_boots, Mark::CharacterBreakUp}));
    // Taking 5 from a count of 3 ends at 0 and not at -2, and the boots beside it keep their
    // count.
    RedNotify::RemoveMark(Mark::Equip_armor, 5);
    EXPECT_EQ(GetCount(Mark::Equip_armor), 0);
    EXPECT_TRUE(RedNotify::CheckMark("Equip_boots"));

    heroes.characterDict.at("3").amount = 9999;
    dots.CheckHero();
    ASSERT_TRUE(dots.CheckHeroGradeUp("3"));
    SignInNewPlayer();
    EXPECT_FALSE(RedNotify::CheckMark("Equip_boots"));
    EXPECT_FALSE(dots.CheckHeroGradeUp("3"));
}

TEST_F(RedDots, TicketsGoldAndGoodsLightWhatTheyPayFor)
{
    tables.Set(E::Chart::Gacha_arti, "1", R"({"need_ticket": 2})")
        .Setting("piece_comp", "5")
        .Load();
    wallet.gacha_equip_rare_ticket = 29;
    wallet.gacha_arti_ticket = 5;
    // The exact price of ten hp levels from level 0 lights the steps of 1 and 10 but not the step
    // of 30.
    wallet.gold = CommonStatData::GetLevelUpSumNeedGold(E::StatType::hp, 0, 10);
    // An entry with amount 0 stays in the dictionary and must not count, whereas 5 pieces just
    // meet piece_comp.
    wallet.boxDict["empty"] = 0;
    wallet.characterPieceDict["piece"] = 5;
    account.shop_limit_dict["free_daily_week"] = 0;
    account.attendance_count = 3;
    account.daily_attendance_reward_dict[2] = true;
    events.mailCount = [] { return 4; };

    EXPECT_EQ(Counts({Mark::EquipmenetSummonRare10, Mark::EquipmenetSummonRare30,
                  Mark::EquipmenetSummonNormal1}),
        (std::vector{1, 0, 0}));
    EXPECT_EQ(Counts({Mark::ArtiSummonOne, Mark::ArtiSummonMultiple}), (std::vector{2, 1}));
    EXPECT_EQ(Counts({Mark::hp, Mark::hp_10, Mark::hp_30}), (std::vector{1, 1, 0}));
    EXPECT_EQ(Counts({Mark::Inventory_Spoil, Mark::Inventory_Hero_Piece}), (std::vector{0, 1}));
    EXPECT_EQ(Counts({Mark::Currency_Free, Mark::Daily_Week_Free}), (std::vector{1, 0}));
    EXPECT_EQ(Counts({Mark::DailyAttendance, Mark::Post}), (std::vector{2, 4}));
}

TEST_F(RedDots, AHeroAtItsCapShowsALevelUpOnlyIfItCanBreak)
{
    tables.Set(E::Chart::Char_break_lv, "1", R"({"char_break_lv": 5, "char_break_star": 1})")
        .Load();
    wallet.char_exp = wallet.char_break_exp = BigInt::Pow(10, 12);
    CharacterInformation& hero = heroes.characterDict.at("3");
    heroes.AddCharacter("4");
    const auto counts = [&] { return Counts({Mark::CharacterLevelUp, Mark::CharacterBreakUp}); };

    EXPECT_EQ(counts(), (std::vector{1, 0})) << "only the party counts";
    // Level 5 is the cap set above and breaking it takes grade 1. At grade 0 both marks therefore
    // go dark, and grade 1 lights both.
    hero.level = 5;
    EXPECT_EQ(counts(), (std::vector{0, 0}));
    hero.grade = 1;
    EXPECT_EQ(counts(), (std::vector{1, 1}));
}

TEST_F(RedDots, SpareEquipmentCountsWhenItIsAFirstOrAStrongerPiece)
{
    tables.Set(E::Chart::Char_list, "3", R"({"job": "melee"})")
        .Set(E::Chart::Equip_list, "own", R"({"job": "melee", "type": "glove"})")
        .Set(E::Chart::Equip_list, "foreign", R"({"job": "tanker", "type": "glove"})")
        .Load();
    auto& pieces = equipment.equipementList;
    // The tanker's glove lights the glove mark but is of no use to the melee hero, in spite of its
    // level 9.
    pieces.push_back({.id = "foreign", .level = 9});
    EXPECT_EQ(Counts({Mark::HeroEquip, Mark::Equip_glove}), (std::vector{0, 1}));
    pieces.push_back({.id = "own", .level = 2});
    EXPECT_EQ(Count(Mark::HeroEquip), 1);
    // The hero now wears a level 2 piece. The spare of equal level is not stronger, and it counts
    // again once it has level 3.
    pieces.push_back({.id = "own", .level = 2, .character_id = "3"});
    EXPECT_EQ(Count(Mark::HeroEquip), 0);
    pieces[1].level = 3;
    EXPECT_EQ(Count(Mark::HeroEquip), 1);
}

TEST_F(RedDots, ThePartyIsTheEditedOneOrElseTheCurrentPreset)
{
    EXPECT_EQ(Count(Mark::CharacterOrganization), 0);
    heroes.AddCharacter("1");
    EXPECT_EQ(Count(Mark::CharacterOrganization), 1);
    // The cached party takes the place of the preset and may hold a gap. With both owned heroes in
    // it, nobody is left to place.
    LocalCache::Instance().presetCache = {"3", "", "1"};
    EXPECT_EQ(Count(Mark::CharacterOrganization), 0);

    PlayerData::Instance().Initialize("someone else");
    EXPECT_TRUE(LocalCache::Instance().presetCache.empty());
}

TEST_F(RedDots, DailyQuestsCountRewardsAndCompletionSteps)
{
    tables.Setting("quest_reward_step", "1,2,3")
        .Replace(E::Chart::Quest_daily, R"([
        {"index": "1", "clear_type": "monster_kill", "clear_value": 5},
        {"index": "2", "clear_type": "play_min", "clear_value": 5},
        {"index": "3", "clear_type": "gacha_char", "clear_value": 5}])")
        .Load();
    // Progress 5 is a reward to collect, while -1 counts as finished and already collected. That
    // makes one reward plus completion steps 1 and 2, so 3 until the first step is taken.
    tracking.dailyQuestDict[E::QuestClearType::monster_kill] = 5;
    tracking.dailyQuestDict[E::QuestClearType::play_min] = -1;
    EXPECT_EQ(Count(Mark::DailyQuest), 3);
    tracking.gainDailyCompleteReward[0] = true;
    EXPECT_EQ(Count(Mark::DailyQuest), 2);
}

TEST_F(RedDots, AdvertisementBuffsAskUntilAllAreAtTheTopOrPaidFor)
{
    tables
        .Replace(E::Chart::Ads_buff, R"([{"index": "0", "lv_up_monster_kill": 5},
        {"index": "1", "lv_up_monster_kill": 5, "bonus_buff_lv_up_value": 2}])")
        .Load();
    tracking.adsBuffDict[E::AdsBuffType::StageGold] = {
        .remainTimeSeconds = 9, .monsteKillCount = 5};
    tracking.bonusBuffExp = 2;
    // Three buffs that are not running, the running StageGold with its 5 kills reached, and the
    // bonus with its 2 points reached.
    EXPECT_EQ(Count(Mark::AdsBuff), 3 + 1 + 1);
    account.ads_paid = true;
    EXPECT_EQ(Count(Mark::AdsBuff), 0);

    account.ads_paid = false;
    tracking.bonusBuffLevel = 1;
    EXPECT_EQ(Count(Mark::AdsBuff), 3 + 1);
    for (auto& [type, buff] : tracking.adsBuffDict)
        buff.level = 1;
    EXPECT_EQ(Count(Mark::AdsBuff), 0);
}

TEST_F(RedDots, UnseenRunningBannersAreNewAndTheLastOneStandsIn)
{
    tables
        .Replace(E::Chart::Pickup_gacha_list, R"([
        {"index": "1", "pickup_start_date": "2027/3/1", "pickup_end_date": "2027/3/9"},
        {"index": "2", "pickup_start_date": "2027/3/9", "pickup_end_date": "2027/4/1"}])")
        .Load();
    // The hook reads this variable by reference, so assigning to it moves the server clock. At
    // midnight of the 9th both banners run, as the end instant is included; a second later the
    // first is over.
    DateTime now(2027, 3, 9);
    events.serverTime = [&] { return now; };
    EXPECT_EQ(Count(Mark::NewPickup), 2);
    now = now.AddSeconds(1);
    EXPECT_EQ(Count(Mark::NewPickup), 1);
    now = DateTime(2030, 1, 1);
    EXPECT_EQ(Count(Mark::NewPickup), 1);
    // The presence of the key marks the banner as seen, even with 0 pulls.
    summons.pick_up_summon_exp_dict["2"] = 0;
    EXPECT_EQ(Count(Mark::NewPickup), 0);
}

TEST_F(RedDots, AFigureIsReadyForItsNextStarUpToTheFifth)
{
    tables
        .Replace(E::Chart::Figure_list, R"([{"index": "f", "open_type": "dungeon_gold_clear",
        "tab_type": "Dungeon", "open_value": 1, "star_up_value": [2, 3, 4, 5, 6]}])")
        .Load();
    EXPECT_EQ(Count(Mark::Figrue_Dungeon), 0);
    account.gold_dungeon_level = 2;
    EXPECT_EQ(Count(Mark::Figrue_Dungeon), 1);
    // Owning the figure moves the goal from open_value 1 to the first star's 2, which dungeon
    // level 2 does not reach yet. Level 50 covers several stars and still counts once.
    account.figure_list.push_back({.index = "f"});
    EXPECT_EQ(Count(Mark::Figrue_Dungeon), 0);
    account.gold_dungeon_level = 50;
    EXPECT_EQ(Count(Mark::Figrue_Dungeon), 1);
    account.figure_list[0].star = 5;
    EXPECT_EQ(Count(Mark::Figrue_Dungeon), 0);

    RedNotify::SetMark(Mark::Figure_Stage, 4);
    dots.CheckFigure();
    EXPECT_EQ(GetCount(Mark::Figure_Stage), 4) << "a tab without figures is not written";
}

} // namespace
