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

TEST_F(Returning, AStoredTimeFarAheadIsCountedFromTheClockAsItIs)
{
    const DateTime now = DateTime::Parse("2027-01-04T09:00:00Z");
    const struct {
        DateTime stored;
        DateTime countedFrom;
    } cases[]{
        {now.AddHours(-5), now.AddHours(-5)},
        {now.AddDays(1), now.AddDays(1)},
        // A clock set back by two days is waited for, and no midnight passes twice.
        {now.AddSeconds(TimeAway::LongestSetBackSeconds),
            now.AddSeconds(TimeAway::LongestSetBackSeconds)},
        {now.AddSeconds(TimeAway::LongestSetBackSeconds + 1), now},
        {DateTime::Parse("2100-03-01T12:00:00Z"), now},
        {DateTime::Parse("9999-12-31T23:59:59Z"), now},
    };
    for (const auto& [stored, countedFrom] : cases)
        EXPECT_EQ(TimeAway::CountedFrom(stored, now), countedFrom) << stored.ToIsoString();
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
