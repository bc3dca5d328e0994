#include "player/rules/TimeAway.h"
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
    TimeAway::Settle(TimeSpan::FromSeconds(1000));
    EXPECT_EQ(wallet.figure_coin, 2);
    EXPECT_EQ(account.get_figure_coin_remain_total_seconds, 260);
    TimeAway::Settle(TimeSpan::FromDays(2));
    EXPECT_EQ(wallet.figure_coin, 2 + 12 * 60 / 7);
    EXPECT_LT(tracking.draco_package_remain_seconds, 0);
}

TEST_F(Returning, AClockThatWentBackwardGivesNoTime)
{
    account.lastLogoutTime = Utility::ServerNow().AddDays(1);
    EXPECT_EQ(TimeAway::SinceLastSave(), TimeSpan());
}

TEST_F(Returning, TheDaysCountFromTheClockOnceAStoredTimeIsFarAheadAndNoTimeTwice)
{
    const DateTime now = DateTime::Parse("2027-01-04T09:00:00Z");
    const DateTime far = DateTime::Parse("2100-03-01T12:00:00Z");
    const DateTime setBack = now.AddSeconds(TimeAway::LongestSetBackSeconds);
    const struct {
        DateTime last;
        DateTime furthest;
        DateTime countedFrom;
    } cases[]{
        {now.AddHours(-5), now.AddHours(-5), now.AddHours(-5)},
        // A save from before the furthest time was kept.
        {now.AddHours(-5), DateTime(), now.AddHours(-5)},
        // A clock set back by up to two days is waited for, and no midnight passes twice.
        {now.AddDays(1), now.AddDays(1), now.AddDays(1)},
        {setBack, setBack, setBack},
        // Further back, or a time stored by a clock far ahead: from the clock as it is.
        {setBack.AddSeconds(1), setBack.AddSeconds(1), now},
        {far, far, now},
        {DateTime::Parse("9999-12-31T23:59:59Z"), DateTime(), now},
        // Since then, from the last save under this clock, as long as it stays far behind.
        {now.AddHours(-30), far, now.AddHours(-30)},
        {now.AddDays(1), far, now.AddDays(1)},
        // A clock set back by more than two days that comes forward again pays none of the time
        // before the furthest save.
        {now.AddDays(-5), now.AddHours(-1), now.AddHours(-1)},
        {now.AddDays(-5), now.AddDays(2), now.AddDays(2)},
    };
    for (const auto& [last, furthest, countedFrom] : cases) {
        EXPECT_EQ(TimeAway::CountedFrom(last, furthest, now), countedFrom)
            << last.ToIsoString() << " " << furthest.ToIsoString();
    }
}

TEST_F(Returning, OnlyAWinAtThePlayersOwnDungeonLevelRaisesIt)
{
    constexpr auto gold = E::DungeonType::Gold;
    account.gold_dungeon_level = 3;
    Dungeon::Utility::AddPlayerKey(gold, 2);
    const int keys = Dungeon::Utility::GetPlayerKey(gold);
    const BigInt before = wallet.gold;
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
    for (const bool isPaid : {false, true}) {
        account.ads_paid = isPaid;
        AdsBuff::Utility::AdsBuffBonusAutoLevelUp();
        AdsBuff::Utility::AdsBuffAutoLevelUp();
        EXPECT_EQ(buff.remainTimeSeconds > 0, isPaid);
        EXPECT_EQ(buff.level, isPaid ? 1 : 0);
    }
}
