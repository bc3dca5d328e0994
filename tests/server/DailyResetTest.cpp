/*
 * Checks what a save does when the server's day has changed: keys, coins, quest counters, shop
 * limits and attendance move on once, and events announce it. The DailyReset fixture counts the
 * day changes and records the attendance events in the order they arrive. Its SaveAt moves the
 * wall clock, lets the manager learn the day, saves, and runs a frame so that stored rows can be
 * read afterwards. The remaining tests cover the server clock, its countdown labels, the timers
 * that run in battle, and the texts.
 */
#include "core/ui/Kit.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "server/ServerEvents.h"
#include "server/time/UTCTimer.h"
#include "support/SignedInPlayer.h"

namespace {

class DailyReset : public SignedInPlayer {
protected:
    DailyReset()
    {
        ServerEvents& events = ServerEvents::Instance();
        events.dayChanged.Subscribe([this] { ++resets; });
        events.dailyAttendanceDue.Subscribe([this] { opened += "daily "; });
        events.newAttendanceDue.Subscribe([this] { opened += "new "; });
    }

    /// Moves the server's time, and the game's with it, and saves there.
    void SaveAt(const char* time)
    {
        // The skip is the difference to the present wall time, so an earlier target gives a
        // negative skip and moves the clock back.
        const auto target = static_cast<double>(UTCTimer::GetUnixTimestamp(DateTime::Parse(time)));
        world.clock.SkipWallTime(target - world.clock.WallTime());
        manager.SetGoodMorning();
        manager.Sync();
        Frames(1);
    }
    static int& PlayMinutes()
    {
        // Returns a reference into the live record, so tests can set the counter as well as read
        // it.
        return PlayerUtil::GetPlayerTracking().dailyQuestDict[E::QuestClearType::play_min];
    }

    int resets = 0;
    // Grows by one word per event, so a single comparison checks which events came, how often and
    // in what order.
    std::string opened;
};

TEST_F(DailyReset, TheFirstSavePastMidnightResetsOnceAndStoresIt)
{
    // The refill tops up and does not add: 5 gold keys stay 5, 0 experience keys become 2, and 95
    // figure coins become 100.
    Wallet().dungeon_gold_key = 5;
    Wallet().dungeon_exp_key = 0;
    Wallet().figure_coin = 95;
    Player().paid_figure_ads = true;
    Player().playable_stage = 7;
    Player().gold_dungeon_remain_ads_amount = 0;
    PlayMinutes() = -1;
    // Ten seconds before midnight it is still the player's first day. The 20 seconds below carry
    // the clock into 5 January.
    SaveAt("2027-01-04T23:59:50Z");
    EXPECT_EQ(resets, 0);

    world.Run(20);
    // The second save falls on the same new day and must not reset again.
    manager.Sync();
    manager.Sync();
    Frames(1);
    EXPECT_EQ(resets, 1);
    // GetGoodMorning is the midnight that ends the current day, so on 5 January it is 6 January.
    EXPECT_EQ(manager.GetGoodMorning(), DateTime(2027, 1, 6));
    const auto wallet = Stored<PlayerWalletInformation>();
    EXPECT_EQ(wallet.dungeon_gold_key, 5);
    EXPECT_EQ(wallet.dungeon_exp_key, 2);
    EXPECT_EQ(wallet.figure_coin, 100);
    EXPECT_EQ(Stored<PlayerInformation>().playable_stage_last_day, 7);
    EXPECT_EQ(Stored<PlayerInformation>().gold_dungeon_remain_ads_amount, 2);
    EXPECT_EQ(PlayMinutes(), 0);
    EXPECT_EQ(opened, "daily ");
    // The second attendance event is held back until the next popup is called for, so the two do
    // not open together.
    UIManager::Instance().OpenNextPopup();
    EXPECT_EQ(opened, "daily new ");
}

TEST_F(DailyReset, RestartsTheCountersOfQuestsThatANewerVersionAdded)
{
    using Tracking = PlayerTrackingInformation;
    // Loads the tracking record from JSON with quest names that only its stored form carries, and
    // reads them back through JSON for the same reason.
    PlayerUtil::GetPlayerTracking() = RecordStorage<Tracking>::FromJson(Json::Parse(
        R"({"dailyQuestDict": {"raid_clear": -1, "tower_floor": {"at": 3}},
            "repeatQuestDict": {"raid_kill": 40}, "guideQuestDict": {"raid_rank": 5}})"));
    SaveAt("2027-03-04T09:00:00Z");
    ASSERT_EQ(resets, 1);
    const Json stored = RecordStorage<Tracking>::ToJson(Stored<Tracking>());
    EXPECT_EQ(stored.At("dailyQuestDict").At("raid_clear"), 0);
    EXPECT_EQ(stored.At("repeatQuestDict").At("raid_kill"), 0);
    // What is not a counter is not this version's to restart, and a guide quest never restarts.
    EXPECT_EQ(stored.At("dailyQuestDict").At("tower_floor"), Json::Parse(R"({"at": 3})"));
    EXPECT_EQ(stored.At("guideQuestDict").At("raid_rank"), 5);
}

TEST_F(DailyReset, AnyAbsenceIsOneResetAndGoingBackIsNone)
{
    // A month has passed since 4 January, yet the attendance count goes to 2 only: the days in
    // between are not made up.
    SaveAt("2027-02-04T09:00:00Z");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Player().new_attendance_count, 2);
    SaveAt("2027-02-03T09:00:00Z");
    EXPECT_EQ(resets, 1);
}

TEST_F(DailyReset, AttendanceMovesOnOnlyFromAClaimedDayAndWrapsAfterTheSeventh)
{
    // Day 7 is not claimed yet, so a new day leaves the count at 7. Once it is claimed, the next
    // day wraps to 1 with a fresh, unclaimed week.
    Player().attendance_count = 7;
    SaveAt("2027-01-05T01:00:00Z");
    EXPECT_EQ(Player().attendance_count, 7);
    Player().daily_attendance_reward_dict[7] = true;
    SaveAt("2027-01-06T01:00:00Z");
    EXPECT_EQ(Player().attendance_count, 1);
    EXPECT_EQ(Player().daily_attendance_reward_dict, PlayerInformation::UnclaimedWeek());
}

TEST_F(DailyReset, WeeklyLimitsRefillOnlyOnAMonday)
{
    tables.Set(E::Chart::Shop, "day", R"({"reset_type": "Daily", "limit": 3})")
        .Set(E::Chart::Shop, "week", R"({"reset_type": "Week", "limit": 4})")
        .Load();
    // 12 January 2027 is a Tuesday, so only the daily limit is filled; the weekly one still reads
    // as 0. The 18th is a Monday.
    SaveAt("2027-01-12T01:00:00Z");
    EXPECT_EQ(Player().shop_limit_dict.ValueOr("day"), 3);
    EXPECT_EQ(Player().shop_limit_dict.ValueOr("week"), 0);
    SaveAt("2027-01-18T01:00:00Z");
    EXPECT_EQ(Player().shop_limit_dict.ValueOr("week"), 4);
}

TEST_F(DailyReset, OnePlayTimeCounterRunsHoweverOftenItIsStarted)
{
    SaveAt("2027-01-05T01:00:00Z");
    // Asks for a counter that already runs. A second one would make 4 minutes out of the 125
    // seconds below, not 2.
    manager.CheckPlayTime();
    world.Run(125);
    EXPECT_EQ(PlayMinutes(), 2);
    world.Run(25 * 60);
    // By now 1625 seconds, or 27 full minutes, have passed, but the counter has stopped at 21.
    EXPECT_EQ(PlayMinutes(), 21);
}

using ServerClockTest = SignedInPlayer;

TEST_F(ServerClockTest, TicksByItselfAndCountsLabelsDown)
{
    UTCTimer& timer = UTCTimer::Instance();
    const DateTime start = timer.CurUtcTime();
    auto& label = UIManager::Instance().CreateSceneUI<ui::Label>(ui::Layer::Hud, "", theme::Body);
    timer.SetTimer(&label, start.AddSeconds(90));
    // The label already has a timer, and that one stays: after 31 seconds the text shows 90 - 31 =
    // 59 seconds, nothing of the three days.
    timer.SetTimer(&label, start.AddDays(3));
    // The game's clock follows the time the world runs, so an hour skipped on the wall clock does
    // not show in it.
    world.clock.SkipWallTime(3600);
    world.Run(31.5);
    EXPECT_EQ(timer.CurUtcTime(), start.AddSeconds(31));
    EXPECT_EQ(label.GetText(), "00:00:59");
    timer.SetDirect(label, start);
    EXPECT_EQ(label.GetText(), "00:00:00");
    label.GetObject().Destroy();

    // The request for the server's time fails, and the clock must go on from where it was.
    local.backend.FailNext(BackendFailure::Server, 1, LocalBackend::Target::AnyRequest);
    manager.SetGoodMorning();
    // A thousand frames of 0.03 are 30 seconds; with the 31.5 before, that makes 61 whole seconds.
    for (int frame = 0; frame < 1000; ++frame)
        world.Frame(0.03);
    EXPECT_EQ(timer.CurUtcTime(), start.AddSeconds(61)) << "long frames must not slow it";
}

TEST_F(ServerClockTest, BuffsAndFigureCoinsRunOnlyInBattle)
{
    tables.Setting("figure_coin_cooltime", "1").Setting("figure_coin_max_charge_free", "2").Load();
    int expired = 0;
    ServerEvents::Instance().adsBuffExpired.Subscribe([&] { ++expired; });
    auto& buff = PlayerUtil::GetPlayerTracking().adsBuffDict[E::AdsBuffType::StageGold];
    buff.remainTimeSeconds = 10;
    Wallet().figure_coin = 0;
    Player().get_figure_coin_remain_total_seconds = 5;
    // Outside a battle both the buff and the coin timer stand still, though 20 seconds would be
    // enough to finish either.
    world.Run(20);
    EXPECT_EQ(buff.remainTimeSeconds, 10);

    StartBattle();
    world.Run(20);
    // The buff had 10 seconds left, so it ends during these 20, stops at 0 and reports its end
    // once.
    EXPECT_EQ(buff.remainTimeSeconds, 0);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Wallet().figure_coin, 1);
    EXPECT_EQ(UTCTimer::Instance().postRemainResetTime, 40);
    world.Run(130);
    // The free charge stops at its maximum of 2, however long the battle goes on.
    EXPECT_EQ(Wallet().figure_coin, 2);
}

TEST(ServerClockText, TermsAndCountdownTexts)
{
    using Term = E::ContentsResetTerm;
    // A Monday already belongs to the new week, so its term ends on the next Monday; late on
    // Sunday the 10th the end is only an hour away.
    EXPECT_EQ(UTCTimer::EndOfTerm(Term::Week, {2027, 1, 4, 9}), DateTime(2027, 1, 11));
    EXPECT_EQ(UTCTimer::EndOfTerm(Term::Week, {2027, 1, 10, 23}), DateTime(2027, 1, 11));
    EXPECT_EQ(UTCTimer::EndOfTerm(Term::Month, {2027, 12, 31}), DateTime(2028, 1, 1));
    EXPECT_EQ(UTCTimer::GetTimeText(86400), "1d 0h");
    // One second short of a day still shows hours, minutes and seconds; a full day switches to
    // days and hours.
    EXPECT_EQ(UTCTimer::GetTimeText(86399), "23:59:59");
    EXPECT_EQ(UTCTimer::GetTimeText(59, false), "00 00 59");
}

} // namespace
