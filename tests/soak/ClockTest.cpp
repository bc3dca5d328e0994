/*
 * Plays the game with the machine's clock moved ahead or back, and checks that no progress is lost
 * and that time away is paid once. The fixture brings an account to a known state; a test then
 * moves the clock, either between two runs with restart and a number of seconds or under the
 * running game, enters, and looks whether the offline reward shows. Records are compared between a
 * snapshot taken before the moves under test and what is stored afterwards, so the snapshot has to
 * come first.
 */
#include "SoakGame.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/TemporaryFolder.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/OfflineReward.h"
#include "player/rules/TimeAway.h"

#include <gtest/gtest.h>

namespace {

constexpr int Day = 24 * 60 * 60;
// 31,536,000 seconds; with up to two days added in the moves below it still fits an int.
constexpr int Year = 365 * Day;

/// Neither waiting nor claiming may lower any of these.
void ExpectNothingLost(const Records& before, const Records& after)
{
    const auto expectKept = [&](const std::string& record, const std::string& field) {
        // Amounts are stored as text or as plain integers, and BigInt takes both, so they compare
        // as numbers: as text, "9" would exceed "10".
        const auto amount = [&](const Records& records) {
            const Json value = Json::Parse(records.at(record)).At(field);
            return value.IsString() ? BigInt::Parse(value.AsString()) : value.AsBigInt();
        };
        EXPECT_GE(amount(after), amount(before)) << field;
    };
    const Json wallet = Json::Parse(before.at("PlayerWalletInformation"));
    for (const auto& [field, value] : wallet.AsObject()) {
        if (value.IsString() || value.IsInteger())
            expectKept("PlayerWalletInformation", field);
    }
    for (const char* field : {"playable_stage", "account_level", "guide_quest_level"})
        expectKept("PlayerInformation", field);
    // Compared as whole texts, so not even a gain is allowed here: nothing a test plays may change
    // these two records.
    for (const char* record : {"PlayerCharacterInformation", "PlayerCommonStatLevelInformation"})
        EXPECT_EQ(after.at(record), before.at(record));
}

class MovedClock : public testing::Test {
protected:
    MovedClock()
    {
        // The offer gets 500,000 seconds, nearly six days, so a move of a day leaves some of it
        // and a year more than covers it.
        game.Run({"enter", "guide 5", "set PlayerInformation/guide_quest_level 100",
            "set PlayerInformation/eventPackagePaid 2",
            "set PlayerTrackingInformation/draco_package_remain_seconds 500000", "restart",
            "recover"});
        Settings::Current().SetInt("IsAutoBossSpawn", 0);
    }

    /// Moves the clock under the running game or between two runs, and plays on to the next save.
    void Move(int seconds, bool whileRunning)
    {
        SCOPED_TRACE(fmt::format("{} s, {}", seconds, whileRunning ? "running" : "closed"));
        const Records before = LiveRecords();
        // Time that a save has already counted is not away again.
        const Json stored = Json::Parse(StoredRecords(folder.Path()).at("PlayerInformation"));
        const DateTime then = Utility::ServerNow().AddSeconds(seconds);
        const auto timeOf = [&](const char* field) {
            const Json* time = stored.Find(field);
            return time ? DateTime::Parse(time->AsString()) : DateTime();
        };
        // Asks the game's own rule where the absence begins. A year ahead that follows a year back
        // may be no absence at all, since an earlier save has already reached that time.
        const DateTime countedFrom = TimeAway::CountedFrom(
            {timeOf("lastLogoutTime"), timeOf("furthestLogoutTime"), timeOf("behindSince")}, then);
        const bool isLongAway = (then - countedFrom).TotalMilliseconds() / 1000 >= Day;
        const int offerLeft = PlayerUtil::GetPlayerTracking().draco_package_remain_seconds;
        if (whileRunning) {
            Clock::Current().SkipWallTime(seconds);
            game.Run({"wait 3", "restart"});
        } else {
            game.Run({fmt::format("restart {}", seconds)});
        }
        game.Run({"enter"});
        // A move ahead of less than a day, or under the running game, is left unjudged: the popup
        // may show or not.
        if (seconds < 0)
            game.Run({"gone UIOfflineRewardPopup 0"});
        else if (isLongAway && !whileRunning)
            game.Run({"until UIOfflineRewardPopup 1"});
        game.Run({"recover", "restart", "recover"});
        ExpectNothingLost(before, StoredRecords(folder.Path()));
        // A clock set back must not lengthen the offer; one that has run out may stand at zero.
        EXPECT_LE(
            PlayerUtil::GetPlayerTracking().draco_package_remain_seconds, std::max(offerLeft, 0));
    }

    // Declared before the game, which runs on its files, and so destroyed after it.
    TemporaryFolder folder;
    SoakGame game{folder.Path(), 1, UsualStart()};
};

TEST_F(MovedClock, ADayBackOrAYearAheadLosesNothing)
{
    const std::array moves{-Day, Year, -Year};
    // Six rounds pair each of the three moves with both a closed and a running game, since the
    // move goes by three and the mode by two: a day back is closed in round 0 and running in round
    // 3.
    const int rounds = Rounds(2 * moves.size());
    Random random;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // After the plain cases, at any time of day.
        const int offset = round < 2 * std::ssize(moves) ? 0 : random.Range(0, Day);
        const int move = moves.at(round % moves.size());
        // Over three moves the offsets cancel on average, one part back, two ahead, one back, so
        // the clock does not drift on their account.
        Move(move + (move < 0 ? -offset : 2 * offset), round % 2 == 1);
    }
    fmt::print("{} moves of the clock\n", rounds);
}

TEST_F(MovedClock, BackAndForthAgainPaysOnlyForTheTimeThatPassed)
{
    constexpr int back = 12 * 60 * 60;
    // The furthest time that a save has stamped goes back only for a clock far behind that has run
    // on for two days.
    const auto storedLogout = [&] {
        const Json account = Json::Parse(StoredRecords(folder.Path()).at("PlayerInformation"));
        return DateTime::Parse(account.At("furthestLogoutTime").AsString());
    };
    const int rounds = Rounds(4);
    Random random;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Amounts are chosen by pairs of rounds, so that both modes meet each kind: 4 and 5 take
        // up to two days, 6 and 7 up to a month.
        const bool whileRunning = round % 2 == 1;
        // After the plain cases, by any time up to two days, or by up to a month.
        const int moved = round < 2 ? back
            : round < 4             ? 3 * Day
            : round / 2 % 2 == 0    ? random.Range(60, 2 * Day)
                                    : random.Range(2 * Day, 30 * Day);
        SCOPED_TRACE(fmt::format("{} s back, {}", moved, whileRunning ? "running" : "closed"));
        const int attendance = PlayerUtil::GetPlayerInformation().new_attendance_count;
        // Back and then ahead, ending 61 seconds past the start. Neither half may show the reward,
        // move the furthest logout back or count a day.
        for (const int seconds : {-moved, moved + 61}) {
            const DateTime before = storedLogout();
            if (whileRunning) {
                Clock::Current().SkipWallTime(seconds);
                game.Run({"wait 3", "restart"});
            } else {
                game.Run({fmt::format("restart {}", seconds)});
            }
            game.Run({"enter", "gone UIOfflineRewardPopup 0", "recover", "restart", "recover"});
            EXPECT_GE(storedLogout(), before);
        }
        EXPECT_EQ(PlayerUtil::GetPlayerInformation().new_attendance_count, attendance);
    }
    fmt::print("{} moves of the clock back and forth again\n", rounds);
}

TEST_F(MovedClock, AClockOnceFarAheadHoldsBackNoDay)
{
    for (const char* wrong : {"2100-03-01T12:00:00Z", "9999-06-01T00:00:00Z"}) {
        SCOPED_TRACE(wrong);
        // A double, since the year 9999 lies some 250 billion seconds off, far past an int.
        const double ahead = (DateTime::Parse(wrong) - Utility::ServerNow()).TotalSeconds();
        game.Run({fmt::format("restart {}", ahead), "enter", "recover"});
        const Records before = LiveRecords();
        // Back to the true clock: what lay between is no time away.
        game.Run({fmt::format("restart {}", -ahead), "enter", "gone UIOfflineRewardPopup 0",
            "recover", "restart", "enter", "gone UIOfflineRewardPopup 0", "recover"});
        ExpectNothingLost(before, StoredRecords(folder.Path()));
        // Read once the clock is right again. Two days on add one attendance, not two.
        const int attendance = PlayerUtil::GetPlayerInformation().new_attendance_count;
        // Two true days on, the days and the time away count again, and only once.
        game.Run({fmt::format("restart {}", 2 * Day), "enter", "until UIOfflineRewardPopup 1",
            "dismiss", "recover", "restart", "enter", "gone UIOfflineRewardPopup 0", "recover"});
        EXPECT_EQ(PlayerUtil::GetPlayerInformation().new_attendance_count, attendance + 1);
        // The wrong stamp must not outlive the return.
        EXPECT_LT(PlayerUtil::GetPlayerInformation().lastLogoutTime, DateTime(2100, 1, 1));
    }
}

TEST_F(MovedClock, AYearAwayPaysNoMoreThanTheLongestAbsence)
{
    // What one absence pays: the gold after the popup is dismissed less the gold before the
    // restart.
    const auto goldFor = [&](int seconds) {
        const BigInt before = PlayerUtil::GetPlayerWallet().gold;
        game.Run({fmt::format("restart {}", seconds), "enter", "dismiss"});
        return PlayerUtil::GetPlayerWallet().gold - before;
    };
    const BigInt longest = goldFor(OfflineReward::MaxMinutes * 60);
    const BigInt year = goldFor(Year);
    // The drops are rolled, so the two only come close.
    EXPECT_GT(year * 11, longest * 10);
    // Together within a tenth, in whole numbers: with 1000 for the longest, a year may pay from
    // 910 to 1099.
    EXPECT_LT(year * 10, longest * 11);
}

TEST_F(MovedClock, AfterAClockFarAheadNoMoveOfTheClockPaysTwice)
{
    const auto attendance = [] { return PlayerUtil::GetPlayerInformation().new_attendance_count; };
    // 64 bits, because a clock in 2100 is about two billion seconds away, near the limit of an
    // int.
    const auto restart = [&](std::int64_t seconds, bool isPaid) {
        SCOPED_TRACE(fmt::format("{} s", seconds));
        game.Run({fmt::format("restart {}", seconds), "enter"});
        game.Run({isPaid ? "until UIOfflineRewardPopup 1" : "gone UIOfflineRewardPopup 0"});
        game.Run({"dismiss", "recover"});
    };
    const double ahead = (DateTime(2100, 3, 1, 12) - Utility::ServerNow()).TotalSeconds();
    game.Run({fmt::format("restart {}", ahead), "enter", "dismiss", "recover"});
    restart(static_cast<std::int64_t>(-ahead), false);
    const int days = attendance();
    restart(2 * Day, true);
    EXPECT_EQ(attendance(), days + 1);
    const Records before = LiveRecords();
    // A clock set back and put right, and one set ahead and put right, pay only the first time.
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        // Both moves together gain 61 seconds, and neither pays although the second jumps three
        // days.
        restart(-3 * Day, false);
        restart(3 * Day + 61, false);
    }
    EXPECT_EQ(attendance(), days + 1);
    // This time the three days are new, beyond the furthest time already counted.
    restart(3 * Day, true);
    EXPECT_EQ(attendance(), days + 2);
    for (int round = 0; round < 2 && !HasFailure(); ++round) {
        restart(-3 * Day, false);
        restart(3 * Day + 61, false);
    }
    EXPECT_EQ(attendance(), days + 2);
    ExpectNothingLost(before, StoredRecords(folder.Path()));
}

TEST_F(MovedClock, ADayUnderAClockSetFarBackIsPaidOnce)
{
    const int days = PlayerUtil::GetPlayerInformation().new_attendance_count;
    // The moves add up to one true day: 30 back, 1 ahead, 30 ahead. As long as the clock is
    // behind, that day is not paid; it is paid once the clock is right.
    game.Run(
        {fmt::format("restart {}", -30 * Day), "enter", "gone UIOfflineRewardPopup 0", "recover"});
    // A day later, the clock still set back.
    game.Run({fmt::format("restart {}", Day), "enter", "gone UIOfflineRewardPopup 0", "recover"});
    EXPECT_EQ(PlayerUtil::GetPlayerInformation().new_attendance_count, days);
    // Put right: the day is paid, once.
    game.Run({fmt::format("restart {}", 30 * Day), "enter", "until UIOfflineRewardPopup 1",
        "dismiss", "recover", "restart", "enter", "gone UIOfflineRewardPopup 0", "recover"});
    EXPECT_EQ(PlayerUtil::GetPlayerInformation().new_attendance_count, days + 1);
}

} // namespace
