/*
 * Checks the player rules for levelling stats, claiming quests, offline rewards and nicknames
 * against live records. The four suite names are aliases of one fixture, so the tests share a
 * setup and differ only in the name they are reported under. A test that needs its own numbers
 * puts chart rows or settings into tables and calls Load, then sets wallet, account or tracking,
 * calls the rule and reads the same records back. The rules take no player argument, so the
 * records are the only channel between a test and the code it calls.
 */
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/CommonGrowthUtility.h"
#include "player/rules/OfflineReward.h"
#include "player/rules/Profile.h"
#include "player/rules/QuestRewards.h"
#include "player/rules/QuestUtility.h"
#include "support/FreshPlayer.h"

namespace {

using enum E::QuestClearType;
using CommonStats = FreshPlayer;
using QuestClaims = FreshPlayer;
using Offline = FreshPlayer;
using Nicknames = FreshPlayer;

// The step is all or nothing: a wallet one gold short leaves the level at 0, and the exact price
// leaves the wallet at 0.
TEST_F(CommonStats, AStepIsPaidInFullOrNotTakenAndCountsForQuestsAndFigures)
{
    // The offer is asked for before anything changes, so this is the price of going from level 0
    // to 10 in one step.
    const BigInt cost = CommonGrowth::Utility::LevelUpOffer(E::StatType::def, 10).cost;
    wallet.gold = cost - 1;
    EXPECT_FALSE(CommonGrowth::Utility::LevelUp(E::StatType::def, 10));
    EXPECT_EQ(statLevels.def_level, 0);

    wallet.gold = cost;
    // The counters move differently: one purchase of ten levels adds 1 to the repeat quest, while
    // the guide quests and the figure condition read 10.
    tracking.repeatQuestDict[common_stat_def_up] = 0;
    EXPECT_TRUE(CommonGrowth::Utility::LevelUp(E::StatType::def, 10));
    EXPECT_EQ(statLevels.def_level, 10);
    EXPECT_EQ(wallet.gold, 0);
    EXPECT_EQ(tracking.repeatQuestDict[common_stat_def_up], 1);
    EXPECT_EQ(tracking.guideQuestDict[common_stat_def_up], 10);
    EXPECT_EQ(tracking.guideQuestDict[common_stat_accum], 10);
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::common_stat_def_up], 10);
}

// The step size is a request, not a promise. Asking for 30 levels from 12 below the top buys 12,
// and the price must be the sum over those 12 only.
TEST_F(CommonStats, AStepPastTheTopStopsThereAndPaysOnlyThatFar)
{
    constexpr auto stat = E::StatType::atk_range;
    const int top = DataManager::Require<CommonStatInformation>(stat).max_stat_lv.back();
    // Far more gold than needed, so that the table's last level is what stops the step and not the
    // wallet.
    const BigInt plenty = BigInt::Pow(10, 30);
    statLevels.atk_range_level = top - 12;
    wallet.gold = plenty;

    EXPECT_TRUE(CommonGrowth::Utility::LevelUp(stat, 30));
    EXPECT_EQ(statLevels.atk_range_level, top);
    EXPECT_EQ(plenty - wallet.gold, CommonStatData::GetLevelUpSumNeedGold(stat, top - 12, top));
    EXPECT_FALSE(CommonGrowth::Utility::LevelUp(stat, 1));
}

// With a target of 10 and a count of 23, two whole targets are paid: 2 x 7 = 14 dia, and 23 - 20 =
// 3 stays for the next round. The second claim is refused because 3 is below 10.
TEST_F(QuestClaims, ARepeatQuestPaysForEveryWholeTargetAndKeepsTheRest)
{
    tables
        .Set(E::Chart::Quest_repeat, "1",
            R"({"clear_type": "monster_kill", "clear_value": 10, "reward_id": "dia",
                "reward_amount": 7})")
        .Load();
    tracking.repeatQuestDict[monster_kill] = 23;
    EXPECT_TRUE(Quest::Utility::Claim(E::QuestType::Repeat, "1"));
    EXPECT_FALSE(Quest::Utility::Claim(E::QuestType::Repeat, "1"));
    EXPECT_EQ(wallet.dia, 14);
    EXPECT_EQ(tracking.repeatQuestDict[monster_kill], 3);
}

// Progress and the claimed mark share one counter. Zero or more is progress, -1 means claimed with
// the plain reward, and -2 means claimed with the advertisement reward too, so a claimed quest can
// never look like one that has reached its target.
TEST_F(QuestClaims, ADailyQuestPaysOnceAndAddsItsAdvertisementRewardForThoseWithoutAds)
{
    tables
        .Set(E::Chart::Quest_daily, "1",
            R"({"clear_type": "good_morning", "clear_value": 1, "clear_reward": "dia",
                "clear_reward_amount": 5, "clear_reward_ads": "dia",
                "clear_reward_ads_amount": 20})")
        .Load();
    // Without the purchase the claim pays 5 dia; with it, 5 + 20 = 25. The wallet and the counter
    // are reset in each round because the claim before it has changed both.
    for (const auto [adsPaid, paid, counter] : {std::tuple{false, 5, -1}, {true, 25, -2}}) {
        account.ads_paid = adsPaid;
        wallet.dia = 0;
        tracking.dailyQuestDict[good_morning] = 0;
        EXPECT_FALSE(Quest::Utility::Claim(E::QuestType::Daily, "1"));
        tracking.dailyQuestDict[good_morning] = 1;
        EXPECT_TRUE(Quest::Utility::Claim(E::QuestType::Daily, "1"));
        EXPECT_FALSE(Quest::Utility::Claim(E::QuestType::Daily, "1"));
        EXPECT_EQ(wallet.dia, paid);
        EXPECT_EQ(tracking.dailyQuestDict[good_morning], counter);
    }
}

TEST_F(QuestClaims, TheNextGuideQuestNeverLooksClearedByTheLastOnesCount)
{
    // Both quests want the same kind of count and the same target, which is the case where a count
    // left over from the first would clear the second.
    constexpr const char* kills = R"({"clear_type": "monster_kill", "clear_value": 5})";
    tables.Set(E::Chart::Quest_guide, "1", kills).Set(E::Chart::Quest_guide, "2", kills).Load();
    EXPECT_FALSE(Quest::Utility::Claim(E::QuestType::Guide, "1"));
    tracking.guideQuestDict[monster_kill] = 5;
    // The count of 5 would be enough for quest 2 as well, but the account is still at quest 1, so
    // only that one can be claimed.
    EXPECT_FALSE(Quest::Utility::Claim(E::QuestType::Guide, "2"));

    // The check sits inside the listener because the order within the claim matters. If the level
    // had moved to 2 while the count was still 5, anyone reacting to this event would see quest 2
    // as cleared.
    events.locksChanged.Subscribe([] { EXPECT_FALSE(Quest::Utility::CheckGuideClear()); });
    EXPECT_TRUE(Quest::Utility::Claim(E::QuestType::Guide, "1"));
    EXPECT_EQ(account.guide_quest_level, 2);
}

// The kind of quest decides here, not a count: nothing is tracked in this test, and setting
// ads_paid alone turns the answer from no to yes.
TEST_F(QuestClaims, TheBuffQuestIsWaivedWithoutAdvertisements)
{
    tables.Set(E::Chart::Quest_guide, "1", R"({"clear_type": "ads_buff_active"})").Load();
    EXPECT_FALSE(Quest::Utility::CanClaim(E::QuestType::Guide, "1"));
    account.ads_paid = true;
    EXPECT_TRUE(Quest::Utility::CanClaim(E::QuestType::Guide, "1"));
}

// 239 seconds are 3 minutes 59 and count as 3. Ten million days are 14.4 billion minutes, more
// than a 32-bit integer holds, so the limit of 720 has to apply before any narrowing. A negative
// span, as from a clock set back, counts as 0.
TEST_F(Offline, CountsWholeMinutesUpToTwelveHours)
{
    EXPECT_EQ(OfflineReward::CountedMinutes(TimeSpan::FromSeconds(239)), 3);
    EXPECT_EQ(OfflineReward::CountedMinutes(TimeSpan::FromDays(1e7)), 720);
    EXPECT_EQ(OfflineReward::CountedMinutes(TimeSpan::FromHours(-1)), 0);
}

TEST_F(Offline, ScalesTheDropsLeavesOutEmptyOnesAndCapsBoxes)
{
    // One box and 3 gold are certain on each kill, which makes the amounts predictable. The
    // experience row is certain too but has amount 0, and the other drops have no chance, so only
    // two entries may come out.
    tables.Setting("offline_reward_efficiency", "50")
        .Setting("offline_ads_remove_ratio", "150")
        .Set(E::Chart::Stage_reward, "1",
            R"({"gold_amount": 3, "gold_prob": 100, "char_exp": 0, "char_exp_prob": 100,
                "box_1_amount": 1, "box_1_prob": 100, "box_2_prob": 0, "dice_prob": 0,
                "gacha_arti_ticket_prob": 0, "acc_exp_prob": 0, "equip_exp_prob": 0})")
        .Load();
    account.offline_kill_by_minute = 2;

    // Three minutes at 2 kills are 6 kills. At 50 percent that gives 6 x 3 / 2 = 9 gold and 6 / 2
    // = 3 boxes. The bonus of 150 percent makes 4.5 boxes, which come out as 5.
    const auto little = OfflineReward::Simulate(3);
    ASSERT_EQ(little.size(), 2u);
    EXPECT_EQ(little[0].amount, 9);
    EXPECT_EQ(little[1].amount, 3);
    EXPECT_EQ(OfflineReward::WithAdsBonus(little)[1].amount, 5);

    // Twelve hours are 1440 kills, so gold is 2160. Boxes would come to 720 but are held near 450;
    // the test allows a span from 440 to 460 and not one fixed number.
    const auto much = OfflineReward::Simulate(720);
    EXPECT_EQ(much[0].amount, 2160);
    EXPECT_GE(much[1].amount, 440);
    EXPECT_LE(much[1].amount, 460);
    // Simulating only works the reward out. Nothing is paid into the wallet by it.
    EXPECT_EQ(wallet.gold, 0);
}

TEST_F(Nicknames, AreJudgedByLengthLettersAndWords)
{
    using namespace Profile::Refusal;
    // The same starting name as in OnlyTheFirstChangeIsFree, where a change from it costs nothing.
    account.nick_name = "Guest_tester";
    // An empty refusal means the name is accepted. Length is counted in letters after trimming,
    // not in bytes: "Q " is one letter and too short, twelve Korean letters pass although they
    // take 36 bytes, and thirteen Latin ones are too long. "badminton" passes although "admin" is
    // inside it.
    const std::pair<const char*, std::string_view> cases[] = {{"Q z", ""}, {"Q ", TooShort},
        {"뷁", TooShort}, {"가나다라마바사아자차카타", ""}, {"abcdefghijklm", TooLong},
        {"admin", Forbidden}, {"adm", ""}, {"badminton", ""}, {"운영자", Forbidden},
        {"Lanternhold", Forbidden}, {"a|b", Forbidden}, {"a,b", Forbidden}, {"a\tb", Forbidden},
        // Spaced out, visibly or not, with letters swapped, or typed in the wrong keyboard mode.
        {"f u c k", Forbidden}, {"f\u3000u\u200bck", Forbidden}, {"sh1t", Forbidden},
        {"f.u.c.k", Forbidden}, {"b1tch", Forbidden}, {"phuck", Forbidden}, {"n1gger", Forbidden},
        {"씨 발", Forbidden}, {"ㅅ\u3164ㅂ", Forbidden}, {"tlqkf", Forbidden}, {"병1신", Forbidden},
        {"qudtls", Forbidden}, {"개새끼", Forbidden}, {"ㄱㅅㄲ", Forbidden},
        // Passing for the game's staff.
        {"GM", Forbidden}, {"[GM]", Forbidden}, {"moderator", Forbidden}, {"운영자님", Forbidden},
        {"관리자", Forbidden}, {"GM01", Forbidden}, {"고객센터", Forbidden}, {"Wren", ""},
        {"Robin", ""}, {"등불지기", ""}};
    for (const auto& [typed, refusal] : cases)
        EXPECT_EQ(Profile::CheckNickname(Profile::ToNickname(typed)), refusal) << typed;
}

TEST_F(Nicknames, ThatHoldAForbiddenWordAreRefusedHoweverItIsWrittenAndOrdinaryOnesPass)
{
    using Profile::Refusal::Forbidden;
    account.nick_name = "Guest_tester";
    // Judges a name the way typed input is handled: it is tidied first and the result is checked.
    const auto judge = [](const char* typed) {
        return Profile::CheckNickname(Profile::ToNickname(typed));
    };
    // Names in which the forbidden word is only a part, stretched, split by signs or written in
    // look-alike letters.
    for (const char* name : {"xXfuckXx", "fuckyou123", "FuCk", "FUUUUCK", "ILoveSex", "Sh1tHead",
             "Bitch4life", "nigga_king", "f.u.c.k.e.r", "\uff46\uff55\uff43\uff4b", "s\u0435x",
             "PeacockFuck", "GM_Tom", "[GM]Tom", "GMTom", "MrAdmin", "Admin01", "f*ck", "Ass_Man",
             "시발놈아", "개새끼야", "씨x발", "병신같은", "존나쎔", "ㅋㅋ", "진짜관리자",
             "공식계정", "관리자1", "tlqkfshadow", "시바견개새끼"})
        EXPECT_EQ(judge(name), Forbidden) << name;
    // The counterweight to the list above: many of these contain a short forbidden run, such as
    // "gm" in Sigmund or "sex" in Essex. A harmless word excuses only itself, so Peacock passes
    // and PeacockFuck does not. Extend both lists together when the word rules change.
    for (const char* name : {"Ann", "Al", "Jack", "Hero", "Sam", "Kim", "Emma", "Lucas", "Sigmund",
             "Enigma", "Hello", "Michelle", "Shelly", "Skill", "Killua", "Heroine", "Peacock",
             "Scrap", "Method", "Something", "Amethyst", "Closer", "Badminton", "Torpedo",
             "Montenegro", "Nutcracker", "Raccoon", "Tycoon", "Spicy", "Analyst", "Canal", "Grape",
             "Therapist", "Dickens", "Essex", "Document", "Sniper", "Japan", "Gordon", "Assassin",
             "Cassandra", "Glass", "Titan", "Totoro", "ShadowFox", "DragonSlayer", "김철수",
             "박지민", "하늘바라기", "달빛기사", "초보용사", "냥냥펀치", "검은고양이", "한남동주민",
             "시바견사랑", "핵심딜러", "성교육반장", "에미넴팬", "토토로", "불꽃전사"})
        EXPECT_EQ(judge(name), "") << name;
}

// Two steps share the work. ToNickname drops marks that cannot be seen, and CheckNickname refuses
// what is left if it shows as a blank, has no agreed shape or piles up accents. One accent on a
// letter is fine; five on one letter, or one with no letter before it, are not.
TEST_F(Nicknames, LettersThatDoNotShowAreTakenOutAndWhatIsNoLetterIsRefused)
{
    account.nick_name = "Guest_tester";
    // Typed in, the name is what the player sees; the backend then says whether it is taken.
    for (const char* typed : {"Wr\uFE0Fen", "Wren\U000E0001", "Wr\U000E0100en", "W\u206Aren",
             "Wr\u180Ben", "Wre\u17B4n", "Wren\U0001D173", "W\u200Dren"})
        EXPECT_EQ(Profile::ToNickname(typed), "Wren") << typed;
    for (const char* typed :
        {"Wr\U000FFF10en", "\u2800Wren", "Wre\u0301\u0300\u0301\u0300\u0301n", "\u0301Wren"})
        EXPECT_EQ(Profile::CheckNickname(Profile::ToNickname(typed)), Profile::Refusal::Forbidden)
            << typed;
    // What shows is a name, symbols and a smile included.
    for (const char* typed : {"Wre\u0301n", "Wren★", "Wren\U0001F600", "Wren!"})
        EXPECT_EQ(Profile::CheckNickname(Profile::ToNickname(typed)), "") << typed;
}

// At a price of 100, a wallet of 99 is untouched by the first change and too small for the second.
// The player's own present name counts as taken, and checking a name does not charge for it; only
// the change does.
TEST_F(Nicknames, OnlyTheFirstChangeIsFree)
{
    tables.Setting("nick_change", "100").Load();
    account.nick_name = "Guest_tester";
    wallet.dia = 99;
    Profile::ChangeNickname("Wren");
    EXPECT_EQ(wallet.dia, 99);
    EXPECT_EQ(tracking.guideQuestDict[change_nick], 1);
    EXPECT_EQ(Profile::CheckNickname("Robin"), Profile::Refusal::CannotPay);

    wallet.dia = 100;
    EXPECT_EQ(Profile::CheckNickname("Wren"), Profile::Refusal::Taken);
    EXPECT_EQ(Profile::CheckNickname("Robin"), "");
    Profile::ChangeNickname("Robin");
    EXPECT_EQ(wallet.dia, 0);
}

} // namespace
