/*
 * Grants products directly through the purchase rules and reads the effects back from the wallet,
 * account, hero and tracking records. Products are looked up after the table edits are loaded,
 * since their rows carry the prices, rewards and limits that the grant applies.
 */
#include "player/rules/ShopPurchase.h"

#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "support/FreshPlayer.h"

using namespace Shop::Utility;

namespace {

class ShopPurchase : public FreshPlayer {
protected:
    static const ShopInformation& Product(std::string_view id)
    {
        return DataManager::Require<ShopInformation>(id);
    }
};

TEST_F(ShopPurchase, GrantsTheRewardsAndCountsAgainstTheLimit)
{
    tables
        .Set(E::Chart::Shop, "week_1",
            R"({"reward_ids": ["dia", "dice"], "amount": [30, 2], "cost_w": 4400.9, "mileage": 100,
                "vip_point": 5, "limit": 2})")
        .Load();
    const ShopInformation& product = Product("week_1");
    // The fraction of 4400.9 is dropped before prices are summed, so two purchases add up to 8800
    // and not to 8801.
    EXPECT_EQ(GetPriceText(product), "₩4,400");

    GrantPurchase(product);
    EXPECT_EQ(account.shop_limit_dict.at("week_1"), 1);
    EXPECT_FALSE(IsSoldOut(product));
    GrantPurchase(product);
    EXPECT_TRUE(IsSoldOut(product));

    EXPECT_EQ(wallet.dia, 60);
    EXPECT_EQ(wallet.dice, 4);
    EXPECT_EQ(wallet.mileage, 200);
    EXPECT_EQ(wallet.vip_point, 10);
    EXPECT_EQ(wallet.paid_money, 8800);
    EXPECT_EQ(wallet.paid_product, (std::vector<std::string>{"week_1", "week_1"}));
}

TEST_F(ShopPurchase, AnUnlimitedProductGetsNoCounter)
{
    GrantPurchase(Product("dia_1"));
    // IsSoldOut has to answer for a product without a counter too.
    EXPECT_FALSE(account.shop_limit_dict.contains("dia_1"));
    EXPECT_FALSE(IsSoldOut(Product("dia_1")));
}

TEST_F(ShopPurchase, TheFigurePassOnlyShortensTheCountdown)
{
    tables.Setting("figure_coin_cooltime_bm", "10").Load();
    // Ten minutes are 600 s: a wait of 900 s is cut to that, and one of 300 s is left alone.
    for (const auto& [before, after] : {std::pair{900, 600}, {300, 300}}) {
        account.get_figure_coin_remain_total_seconds = before;
        GrantPurchase(Product(FigurePackage));
        EXPECT_EQ(account.get_figure_coin_remain_total_seconds, after);
    }
    EXPECT_TRUE(account.paid_figure_ads);
    EXPECT_FALSE(account.ads_paid);
}

TEST_F(ShopPurchase, TheEventPackageBringsItsHeroAndEndsTheOffer)
{
    // Declining writes 2 and buying writes 1; a decline after the purchase must not overwrite the
    // 1.
    DeclineEventPackage();
    EXPECT_EQ(account.eventPackagePaid, 2);

    EXPECT_EQ(GrantPurchase(Product(EventPackage)).front().value, EventHero);
    DeclineEventPackage();
    EXPECT_EQ(account.eventPackagePaid, 1);
    EXPECT_EQ(tracking.draco_package_remain_seconds, -1);
    EXPECT_TRUE(heroes.characterDict.contains("21"));
}

} // namespace
