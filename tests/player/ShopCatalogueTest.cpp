/*
 * Checks that a free shop gift can be claimed once, and how the reset countdowns are worded.
 */
#include "player/rules/ShopCatalogue.h"

#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "support/FreshPlayer.h"

using namespace Shop::Utility;

namespace {

class ShopCatalogue : public FreshPlayer {};

TEST_F(ShopCatalogue, AGiftIsItsFirstRewardOnceWhateverItsLimit)
{
    tables
        .Set(E::Chart::Shop, "free_currency",
            R"({"reward_ids": ["dia", "dice"], "amount": [7, 2], "limit": 3})")
        .Load();
    const ShopInformation* gift = FindFreeProduct(E::ShopCategory::currency);
    ASSERT_TRUE(gift);
    wallet.dia = wallet.dice = 0;
    // A counter of 3 still allows a single claim, and seeding the product right after it opens no
    // second one. Of the two rewards only the first is paid.
    account.shop_limit_dict[gift->index] = 3;

    EXPECT_TRUE(ClaimFreeProduct(*gift));
    SeedFreeProduct(*gift);
    EXPECT_FALSE(ClaimFreeProduct(*gift));
    EXPECT_EQ(wallet.dia, 7);
    EXPECT_EQ(wallet.dice, 0);
}

TEST(ShopCountdown, ChangesItsUnitsAndStopsAtZero)
{
    // 9860 s are 2 h 44 min 20 s, and the seconds are dropped.
    EXPECT_EQ(GetDailyResetText(TimeSpan::FromSeconds(9860)), "2H 44M");
    EXPECT_EQ(GetDailyResetText(TimeSpan::FromMinutes(-3)), "0H 0M");
    EXPECT_EQ(GetWeekResetText(TimeSpan::FromDays(7)), "7D 0H");
    EXPECT_EQ(GetWeekResetText(TimeSpan::FromHours(1)), "0D 1H");
    EXPECT_EQ(GetWeekResetText(TimeSpan::FromSeconds(3599)), "59M 59S");
}

} // namespace
