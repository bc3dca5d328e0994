// Mail, purchases and advertisements: each pays exactly once, whatever goes wrong on the way.
#include "player/PlayerData.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "server/mail/BackendPost.h"
#include "server/store/BackendPurchase.h"
#include "support/SignedInPlayer.h"

namespace {

// Keeps the balance from before any mail, so the tests can compare against it.
class Mailbox : public SignedInPlayer {
protected:
    void Send(std::vector<MailItem> items)
    {
        // The mail is sent from the operator's side, so the game knows of it only after it fetches
        // the list again.
        Operator().SendMail(PlayerData::Instance().UId(), {.items = std::move(items)}, Now());
        post.PostListGet();
    }

    BackendPost& post = manager.Post();
    const BigInt dia = Wallet().dia;
};

TEST_F(Mailbox, AMailIsGoneOnlyOnceItsGrantIsStored)
{
    Send({{"dia", 100}, {"dia", 50}});
    // Two entries of the same item are added together: 100 + 50 = 150.
    EXPECT_EQ(post.GetPosts().at(0).postReward.ValueOr("dia"), 150);
    EXPECT_EQ(post.GetPosts().at(0).GetExpirationDate(), "2027-01-11 09:00:00");
    post.PostReceive(PostType::Admin, 0);
    // The crash comes before the queued save has run, so neither the grant nor the removal was
    // stored, and the mail is there again.
    CrashAndReenter();
    EXPECT_EQ(Wallet().dia, dia);
    ASSERT_EQ(post.GetPosts().size(), 1u);

    // The save now fails once and waits for its retry. The mail must be missing from the list
    // during that time as well.
    local.backend.FailNext(BackendFailure::Server);
    post.PostReceive(PostType::Admin, 0);
    post.PostListGet();
    EXPECT_TRUE(post.GetPosts().empty()) << "it could be received twice while its save is retried";
    Frames(3);
    CrashAndReenter();
    EXPECT_EQ(Wallet().dia, dia + 150);
    EXPECT_TRUE(post.GetPosts().empty());
}

TEST_F(Mailbox, AMailThatCannotBeGrantedIsKeptWholeUntilItExpires)
{
    // One unknown item holds back the whole mail, so the 100 dia beside it are not paid either.
    Send({{"dia", 100}, {"no_such_item", 1}});
    post.PostReceive(PostType::Admin, 0);
    EXPECT_EQ(Alert(), Utility::ToText(ErrorKey::BadPost));
    EXPECT_EQ(Wallet().dia, dia);
    manager.CoSync();
    post.PostListGet();
    EXPECT_EQ(post.GetPosts().size(), 1u);

    // Eight days are past the mail's end, which comes a week after it was sent.
    world.clock.SkipWallTime(8 * 24 * 3600);
    post.PostListGet();
    EXPECT_TRUE(post.GetPosts().empty());
}

class Purchases : public SignedInPlayer {
protected:
    Purchases()
    {
        // The sheet opens without an answer, which leaves the moment of confirming or cancelling
        // to Buy.
        local.store.sheet.present = [](const StoreProduct&) {};
        // Grants by noting the product in the wallet, so the length of paid_product counts the
        // grants and is saved with the wallet.
        manager.Purchase().grant = [](const std::string& productId) {
            Wallet().paid_product.push_back(productId);
            return true;
        };
    }
    bool Buy(bool confirm)
    {
        bool granted = false;
        // The callback writes to a local variable, so the outcome counts only if the answer below
        // settles the purchase before Buy returns.
        manager.Purchase().Buy({"pack"},
            [&](PurchaseOutcome outcome) { granted = outcome == PurchaseOutcome::Granted; });
        local.store.sheet.Answer(confirm);
        return granted;
    }
    // The payments that the store still holds open for this player.
    auto Unfinished() { return local.store.Unfinished(PlayerData::Instance().UId()).value(); }
};

TEST_F(Purchases, APaymentIsGrantedOnceHoweverOftenItIsReported)
{
    EXPECT_FALSE(Buy(false));
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_TRUE(Buy(true));
    const StoreTransaction payment = Unfinished().at(0);
    // The same payment is refused twice: here while the store still holds it open, and below after
    // the stored save has closed it.
    EXPECT_FALSE(manager.Purchase().Redeem(payment));
    Frames(1);
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_FALSE(manager.Purchase().Redeem(payment));
    EXPECT_EQ(Stored<PlayerWalletInformation>().paid_product, std::vector<std::string>{"pack"});
    EXPECT_EQ(Operator().ReadRow(PlayerData::Instance().UId(), "PaymentRanking")["paid_product"],
        "pack||1");
}

TEST_F(Purchases, ACrashBeforeOrAfterTheSaveStillGrantsOnce)
{
    // Without the flush the crash loses the grant, and redeeming must give it again. With the
    // flush the grant is stored, and redeeming must only close the payment. Either way the list
    // grows by one.
    for (const bool saveReachedTheDisk : {false, true}) {
        const std::size_t before = Wallet().paid_product.size();
        Buy(true);
        if (saveReachedTheDisk)
            local.client.Queue().Flush();
        CrashAndReenter();
        EXPECT_EQ(Unfinished().size(), 1u);
        // An open payment belongs to the player who made it and is not offered to another.
        EXPECT_TRUE(local.store.Unfinished("someone else").value().empty());
        manager.Purchase().RedeemUnfinished();
        Frames(1);
        EXPECT_EQ(Stored<PlayerWalletInformation>().paid_product.size(), before + 1);
        EXPECT_TRUE(Unfinished().empty());
    }
}

class Advertisements : public SignedInPlayer {
protected:
    Advertisements()
    {
        local.ads.screen.present = [](AdKind) {};
    }
    void Ask(char reward)
    {
        // Each reward adds its own letter, so the string shows which requests paid and in what
        // order.
        ads.ShowRewardAd([this, reward] { paid += reward; });
    }

    std::string paid;
};

TEST_F(Advertisements, TheRewardComesASecondLaterUnderAHoldOfItsOwn)
{
    EXPECT_EQ(local.ads.loadedUnits.at(AdKind::Rewarded), local.settings.rewardID);
    GameState::SetGamePlay(true);
    Ask('a');
    // A request made while another advertisement is open, or while its reward is still due, pays
    // nothing: only the first letter ever arrives.
    Ask('b');
    local.ads.screen.Answer(true);
    Ask('c');
    world.Run(0.9);
    EXPECT_EQ(paid, "");
    EXPECT_FALSE(GameState::IsGamePlay());
    EXPECT_TRUE(UIManager::Instance().IsLoading());

    // Something else stops the game while the advertisement still holds it. When that hold ends,
    // the game must stay stopped until this other stop is lifted too.
    GameState::SetGamePlay(false);
    world.Run(0.2);
    EXPECT_EQ(paid, "a");
    EXPECT_FALSE(UIManager::Instance().IsLoading());
    EXPECT_FALSE(GameState::IsGamePlay());
    GameState::SetGamePlay(true);
    EXPECT_TRUE(GameState::IsGamePlay());
}

TEST_F(Advertisements, AbandonedOrMissingOnesPayNothingAndBlockNothing)
{
    local.ads.hasInventory = false;
    // The first request is abandoned, and the second finds nothing to show, so no screen may open
    // for it.
    Ask('a');
    local.ads.screen.Answer(false);
    Ask('b');
    EXPECT_FALSE(local.ads.screen.IsOpen());

    // A player who has paid to skip advertisements gets the reward at once, without a screen or a
    // wait.
    Player().ads_paid = true;
    Ask('c');
    EXPECT_EQ(paid, "c");

    Player().ads_paid = false;
    local.ads.hasInventory = true;
    // The earlier failures must leave nothing behind that blocks a normal advertisement.
    Ask('d');
    local.ads.screen.Answer(true);
    world.Run(2);
    EXPECT_EQ(paid, "cd");
}

} // namespace
