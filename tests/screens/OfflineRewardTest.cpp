/*
 * Checks that an offline reward is paid exactly once, whichever way the popup ends: by a claim, by
 * an advertisement, by quitting or by a change of scene. Most tests read the gold from the saved
 * record, so they cover the saving as well as the payment.
 */
#include "player/PlayerEvents.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "screens/main/offline/UIOfflineRewardPopup.h"
#include "support/SignedInPlayer.h"
#include "support/UiTest.h"

namespace {

/// The popup, open on a reward of exactly 1000 gold.
class OfflinePopup : public SignedInPlayer {
protected:
    // Ten minutes away at 10 kills a minute and 10 gold a kill, at full chance and full
    // efficiency, make the 1000. The logout time has to be set before the popup opens.
    OfflinePopup()
    {
        tables.Setting("offline_reward_efficiency", "100")
            .Setting("offline_ads_remove_ratio", "150")
            .Set(E::Chart::Stage_reward, "1", R"({"gold_amount": 10, "gold_prob": 100})")
            .Load();
        StartBattle();
        Player().offline_kill_by_minute = 10;
        Player().lastLogoutTime = Utility::ServerNow().AddMinutes(-10);
        UIOfflineRewardPopup::Open();
    }

    BigInt StoredGold() { return Stored<PlayerWalletInformation>().gold; }
};

TEST_F(OfflinePopup, QuittingGrantsAndSavesThePlainReward)
{
    MainSystem::Instance().OnApplicationQuit();
    EXPECT_EQ(StoredGold(), 1000);
}

TEST_F(OfflinePopup, AChangeOfSceneGrantsAndSavesThePlainReward)
{
    SceneManager::Instance().LoadSceneStandard(SceneName::Title);
    Frames(2);
    EXPECT_EQ(StoredGold(), 1000);
}

// A second payment would store 2000.
TEST_F(OfflinePopup, AClaimIsNotPaidAgainByQuittingWhileItCloses)
{
    UIManager::Instance().FindOpenPopup<UIOfflineRewardPopup>()->Close();
    MainSystem::Instance().OnApplicationQuit();
    EXPECT_EQ(StoredGold(), 1000);
}

// 150 percent of 1000; applied twice, it would be 2250.
TEST_F(OfflinePopup, TheAdvertisementsFactorAppliesOnce)
{
    Player().ads_paid = true;
    Finger::Tap("UIOfflineRewardPopup/adsRewardButton");
    EXPECT_EQ(StoredGold(), 1500);
}

// The last check reads the live wallet, where a claim paid on top would show 2000.
TEST_F(OfflinePopup, ASaveBeforeTheClaimCarriesThePlainRewardAndTheClaimAddsNothing)
{
    manager.Sync();
    Frames(1);
    EXPECT_EQ(StoredGold(), 1000);
    Finger::Tap("UIOfflineRewardPopup/getRewardButton");
    EXPECT_EQ(Wallet().gold, 1000);
}

// Only the missing 500 is added to the 1000 already saved, not another 1500.
TEST_F(OfflinePopup, AnAdvertisementAfterSuchASaveAddsTheRest)
{
    manager.Sync();
    Player().ads_paid = true;
    Finger::Tap("UIOfflineRewardPopup/adsRewardButton");
    EXPECT_EQ(StoredGold(), 1500);
}

} // namespace
