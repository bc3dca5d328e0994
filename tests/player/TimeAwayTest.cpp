/*
 * Checks what a returning player is paid for time away, and how dungeon wins and bought buffs
 * settle. CountedFrom picks the moment to pay from, using the stored stamps and the present clock,
 * and Stamped then makes the stamps for the next call. The tests feed both with clocks that jump
 * forward and back, to see when time is paid, when it is waited for and when a new day begins.
 */
#include "player/rules/TimeAway.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"
#include "player/rules/PaidAdsBuffs.h"
#include "support/FreshPlayer.h"

class Returning : public FreshPlayer {};

TEST_F(Returning, FigureCoinsChargeForTwelveHoursAtMost)
{
    tables.Setting("figure_coin_cooltime", "7")
        .Setting("figure_coin_max_charge_free", "200")
        .Load();
    wallet.figure_coin = 0;
    // A coin takes 7 min = 420 s: 1000 s give 2 coins and leave 160 s, so 420 - 160 = 260 s
    // remain.
    TimeAway::Settle(TimeSpan::FromSeconds(1000));
    EXPECT_EQ(wallet.figure_coin, 2);
    EXPECT_EQ(account.get_figure_coin_remain_total_seconds, 260);
    TimeAway::Settle(TimeSpan::FromDays(2));
    // Integer division: the 720 minutes that count give 102 coins, although two days went by.
    EXPECT_EQ(wallet.figure_coin, 2 + 12 * 60 / 7);
    EXPECT_LT(tracking.draco_package_remain_seconds, 0);
}

TEST_F(Returning, AClockThatWentBackwardGivesNoTime)
{
    account.lastLogoutTime = Utility::ServerNow().AddDays(1);
    EXPECT_EQ(TimeAway::SinceLastSave(), TimeSpan());
}

TEST_F(Returning, AStoredTimeIsWaitedForOnlyWhileTheClockIsPlausible)
{
    const DateTime now = DateTime::Parse("2027-01-04T09:00:00Z");
    const DateTime far = DateTime::Parse("2100-03-01T12:00:00Z");
    // The furthest setting back that is still waited for; one second more and counting starts at
    // now.
    const DateTime setBack = now.AddSeconds(TimeAway::LongestSetBackSeconds);
    // A row may leave out behindSince, which then keeps its default value. countedFrom may lie
    // after now, and then no time counts until the clock has passed it.
    const struct {
        TimeAway::Stamps stamps;
        DateTime countedFrom;
    } cases[]{
        {{now.AddHours(-5), now.AddHours(-5)}, now.AddHours(-5)},
        // A save from before the furthest time was kept.
        {{now.AddHours(-5), DateTime()}, now.AddHours(-5)},
        // A clock set back by up to two days is waited for, and no midnight passes twice.
        {{now.AddDays(-1), now.AddDays(1)}, now.AddDays(1)},
        {{setBack, setBack}, setBack},
        // Further back, or a time stored by a clock far ahead: nothing, for two days of this clock.
        {{setBack.AddSeconds(1), setBack.AddSeconds(1)}, now},
        {{now.AddHours(-30), far}, now},
        {{DateTime::Parse("9999-12-31T23:59:59Z"), DateTime()}, now},
        {{now, far, now.AddDays(-1)}, now},
        {{now, far, now.AddHours(1)}, now},
        // Then from the first save under it.
        {{now, far, now.AddDays(-2)}, now.AddDays(-2)},
        {{now, far, now.AddDays(-40)}, now.AddDays(-40)},
        // A clock back within two days of the furthest save waits for it again.
        {{now.AddDays(-5), now.AddHours(-1), now.AddDays(-5)}, now.AddHours(-1)},
        {{now.AddDays(-5), now.AddDays(2), now.AddDays(-5)}, now.AddDays(2)},
    };
    for (const auto& [stamps, countedFrom] : cases) {
        EXPECT_EQ(TimeAway::CountedFrom(stamps, now), countedFrom)
            << stamps.last << " " << stamps.furthest << " " << stamps.behindSince;
    }
}

TEST_F(Returning, NoMoveOfTheClockPaysTheSameSpanTwiceAndTheDaysGoOn)
{
    const DateTime start = DateTime::Parse("2027-01-04T09:00:00Z");
    const DateTime far = DateTime::Parse("2100-03-01T12:00:00Z");
    const auto at = [&](double days, double minutes = 0) {
        return start.AddDays(days).AddMinutes(minutes);
    };
    const auto days = [](double count) { return TimeSpan::FromDays(count); };
    const auto minutes = [](double count) { return TimeSpan::FromMinutes(count); };
    struct Step {
        DateTime clock;
        TimeSpan paid;
        bool isNewDay = false;
    };
    // The first sequence shows the recovery. After a save in 2100 the true clock pays nothing at
    // first. Once two days have passed since the first save under it, at(0, 10), the step at(2,
    // 10) pays exactly those two days.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } sequences[]{
        {"far ahead, then true; back three days and right again; ahead three days and back",
            {{far, far - start, true}, {at(0, 10), {}}, {at(1), {}}, {at(2, 10), days(2), true},
                {at(-1, 10), {}}, {at(2, 20), minutes(10)}, {at(-1, 30), {}},
                {at(2, 40), minutes(20)}, {at(-1, 40), {}}, {at(2, 50), minutes(10)},
                {at(5, 50), days(3), true}, {at(2, 55), {}}, {at(5, 55), minutes(5)}, {at(3), {}}}},
        {"a day under a clock set far back, then true",
            {{at(-30), {}}, {at(-29), {}}, {at(1), days(1), true}, {at(1, 10), minutes(10)}}},
        {"a day back, then true", {{at(-1), {}}, {at(0, 10), minutes(10)}}},
        {"further back at every step",
            {{at(0, -60), {}}, {at(-1), {}}, {at(-3), {}}, {at(-10), {}}, {at(-30), {}},
                {at(-365), {}}}},
        // What cannot be told from a clock that was right: set back far, lived on for two days
        // and put right, the set-back is paid once.
        {"two days under a clock set far back, then true",
            {{at(-30), {}}, {at(-29), {}}, {at(-28), days(2), true}, {at(-28, 10), minutes(10)},
                {at(2), days(30) - minutes(10), true}, {at(2, 10), minutes(10)}}},
    };
    for (const auto& [name, steps] : sequences) {
        SCOPED_TRACE(name);
        TimeAway::Stamps stamps{start, start};
        for (const auto& [clock, paid, isNewDay] : steps) {
            SCOPED_TRACE(clock.ToIsoString());
            // Read with the stamps of the step before; they are replaced only after the checks.
            const DateTime from = TimeAway::CountedFrom(stamps, clock);
            // A starting point in the future gives a negative span, which counts as no time.
            EXPECT_EQ(std::max(clock - from, TimeSpan()), paid);
            EXPECT_EQ(clock.Date() > from.Date(), isNewDay);
            stamps = TimeAway::Stamped(stamps, clock);
            // A second save at once pays nothing more.
            EXPECT_LE(clock - TimeAway::CountedFrom(stamps, clock), TimeSpan());
        }
    }
}

TEST_F(Returning, OnlyAWinAtThePlayersOwnDungeonLevelRaisesIt)
{
    constexpr auto gold = E::DungeonType::Gold;
    account.gold_dungeon_level = 3;
    Dungeon::Utility::AddPlayerKey(gold, 2);
    // Read after the 2 keys are added, so both wins below are covered and each takes one.
    const int keys = Dungeon::Utility::GetPlayerKey(gold);
    const BigInt before = wallet.gold;
    // A win below the player's level pays that lower level's reward and leaves the level at 3.
    Dungeon::Utility::WinRun(gold, 1);
    EXPECT_EQ(account.gold_dungeon_level, 3);
    EXPECT_EQ(
        wallet.gold - before, Dungeon::Utility::GetDungeonInformation(gold, 1)->reward_value[0]);
    Dungeon::Utility::WinRun(gold, 3);
    EXPECT_EQ(account.gold_dungeon_level, 4);
    EXPECT_EQ(Dungeon::Utility::GetPlayerKey(gold), keys - 2);
}

TEST_F(Returning, ADungeonWinWithNoKeyInHandGivesNothing)
{
    // The win arrives with no key to pay for it, so gold, level and figure progress all have to
    // stay.
    wallet.dungeon_gold_key = 0;
    const BigInt before = wallet.gold;
    Dungeon::Utility::WinRun(E::DungeonType::Gold, 1);
    EXPECT_EQ(wallet.gold, before);
    EXPECT_EQ(account.gold_dungeon_level, 1);
    EXPECT_EQ(tracking.figure_condition_dict[E::FigureOpenType::dungeon_gold_clear], 0);
}

TEST_F(Returning, BoughtBuffsRenewAndLevelUpByThemselves)
{
    AdsBuffTrackingInformation& buff = tracking.adsBuffDict[E::AdsBuffType::BossDamage];
    buff.monsteKillCount = 1'000'000;
    // The unpaid round comes first on the same record, so it shows that a million kills alone
    // neither renew nor raise the buff.
    for (const bool isPaid : {false, true}) {
        account.ads_paid = isPaid;
        AdsBuff::Utility::AdsBuffBonusAutoLevelUp();
        AdsBuff::Utility::AdsBuffAutoLevelUp();
        EXPECT_EQ(buff.remainTimeSeconds > 0, isPaid);
        EXPECT_EQ(buff.level, isPaid ? 1 : 0);
    }
}
