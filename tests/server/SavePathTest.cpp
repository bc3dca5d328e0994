/*
 * Follows a save from the moment it is queued to the stored rows, through failures, crashes,
 * quitting, account switches and the periodic save. A test changes the live records, often arms a
 * failure, queues a save with Sync, and then runs frames or flushes the queue before comparing the
 * stored records with the live ones. The order matters: FailNext hits the requests that follow it,
 * and stored rows lag behind until a frame or a flush has run.
 */
#include "data/Tables.h"
#include "player/PlayerData.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "server/ServerEvents.h"
#include "server/time/UTCTimer.h"
#include "support/SignedInPlayer.h"

#include <functional>

namespace {

class SavePath : public SignedInPlayer {
protected:
    /// Changes a record that every save carries and the one that a save may leave out.
    static void BuyALevel()
    {
        Wallet().gold += 5;
        ++PlayerUtil::GetPlayerCommonStatLevel().atk_level;
    }
    bool IsAllStored()
    {
        // Compares both halves of what BuyALevel changes, so a save that stored the gold without
        // the level does not pass.
        return Stored<PlayerWalletInformation>().gold == Wallet().gold &&
            Stored<PlayerCommonStatLevelInformation>().atk_level ==
            PlayerUtil::GetPlayerCommonStatLevel().atk_level;
    }
    void Sync()
    {
        manager.Sync([this](const BackendResult& result) { heard.push_back(result.IsSuccess()); });
    }

    // Holds one entry for each save that reported back. An empty list means the callback was never
    // called, which is different from a reported failure.
    std::vector<bool> heard;
};

TEST_F(SavePath, ASaveTakesTheRecordsAsQueuedAndCompletesOnTheNextFrame)
{
    Wallet().gold = 1;
    Sync();
    // Changed after the save was queued. The stored value of 1 shows that the records were copied
    // at that moment, not when the request ran.
    Wallet().gold = 2;
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_EQ(Stored<PlayerWalletInformation>().gold, 1);
}

TEST_F(SavePath, OnlyUnchangedStatLevelsAreLeftOut)
{
    const auto carried = [this] {
        const SaveTransaction transaction = manager.Data().RegistUpdateTransactionList();
        // Settles the transaction as a success, so the next one may treat the stat levels as
        // stored.
        manager.Data().Settle(transaction, {});
        return transaction.updates.size();
    };
    // The first transaction carries all eight records, the second leaves out the unchanged stat
    // levels, and buying a level brings them back.
    EXPECT_EQ(carried(), 8u);
    EXPECT_EQ(carried(), 7u);
    BuyALevel();
    EXPECT_EQ(carried(), 8u);
}

TEST_F(SavePath, EachKindOfFailureEndsAsItShould)
{
    struct Case {
        BackendFailure failure;
        int count;
        std::string alert;
        std::vector<bool> heard;
    };
    const std::string badNetwork = Utility::ToText(ErrorKey::BadNetwork);
    // Client and server failures are retried: two in a row still end in a stored save, the third
    // gives up with an alert. The other kinds alert at once, and of all the failed saves only the
    // rejected one calls its callback, with false.
    const std::vector<Case> cases{
        {BackendFailure::ClientRequest, 2, "", {true}},
        {BackendFailure::Server, 2, "", {true}},
        {BackendFailure::ClientRequest, 3, badNetwork, {}},
        {BackendFailure::Server, 3, badNetwork, {}},
        {BackendFailure::Rejected, 1, badNetwork, {false}},
        {BackendFailure::TooManyRequests, 1, Utility::ToText(ErrorKey::TooManyRequests), {}},
        {BackendFailure::TooManyRequestsLocal, 1, Utility::ToText(ErrorKey::TooManyRequests), {}},
        {BackendFailure::DeviceBlocked, 1, Utility::ToText(ErrorKey::DeviceBlocked), {}},
        {BackendFailure::OtherDevice, 1, Utility::ToText(ErrorKey::OtherDevice), {}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(BackendResult::Failed(expected.failure).ToString());
        // Starts each case from a fresh entry, so that the error of the case before does not
        // decide this one.
        Reenter();
        heard.clear();
        BuyALevel();
        // The loading cover is put up first, to show that every ending takes it down again.
        UIManager::Instance().ActivateLoading();
        local.backend.FailNext(expected.failure, expected.count);
        Sync();
        Frames(5);
        EXPECT_EQ(Alert(), expected.alert);
        EXPECT_EQ(heard, expected.heard);
        EXPECT_EQ(IsAllStored(), expected.alert.empty());
        EXPECT_EQ(TakeErrors().empty(), expected.alert.empty());
        EXPECT_FALSE(UIManager::Instance().IsLoading());
    }
    // Relies on OtherDevice being the last case, since each round enters the game again.
    EXPECT_FALSE(manager.Login().isLoginSuccess) << "another device took the session";

    UIManager::Instance().FindPopup<UIAlertPopup>()->OnClick_Confirm();
    Frames(1);
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), SceneName::Title);
}

TEST_F(SavePath, MaintenanceLeadsToTheTitleWhichShowsItOnce)
{
    Operator().SetMaintenance(true);
    Sync();
    Frames(1);
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), SceneName::Title);
    // Maintenance goes to the title without waiting for an answer and is shown there. The second
    // run finds the error already told and returns to the normal state.
    manager.Error().BeginTitleRun();
    EXPECT_EQ(Alert(), "It's under inspection.");
    manager.Error().BeginTitleRun();
    EXPECT_EQ(manager.Error().errorState, BackendError::State::Normal);
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(SavePath, NoSceneSwitchGetsPastAnError)
{
    manager.Error().SetError("Broken");
    // The switch is requested after the error was set, so it must end at the title and not in the
    // game.
    SceneManager::Instance().LoadSceneStandard(SceneName::InGame);
    Frames(2);
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), SceneName::Title);
    manager.Error().BeginTitleRun();
    EXPECT_EQ(Alert(), "Broken");
}

TEST_F(SavePath, AnErrorsAlertComesBackUntilItIsAnswered)
{
    manager.Error().SetError("Broken");
    // Closing the alert is not the same as answering it, so the error is still open and the alert
    // returns within a second.
    UIManager::Instance().FindPopup<UIAlertPopup>()->Close();
    Frames(Clock::FramesPerSecond);
    EXPECT_EQ(Alert(), "Broken");

    // Another question now lies over the error. A frame later the error is in front again, so the
    // confirmation below answers the error and not the question.
    UIAlertPopup::Open().SetText("", "Keep this party?", "Yes", "No");
    Frames(1);
    ASSERT_EQ(Alert(), "Broken");
    UIManager::Instance().FindPopup<UIAlertPopup>()->OnClick_Confirm();
    Frames(1);
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), SceneName::Title);
}

TEST_F(SavePath, AnErrorThatIsNotASavesCostsNoProgress)
{
    BuyALevel();
    // A bad mail says nothing against saving, so the way to the title still stores the level that
    // was just bought.
    manager.Error().SetError(ErrorKey::BadPost);
    UIManager::Instance().FindPopup<UIAlertPopup>()->OnClick_Confirm();
    Frames(1);
    EXPECT_TRUE(IsAllStored());
}

TEST_F(SavePath, AClockAheadOfTheServerBeginsNoNewDay)
{
    const int days = Player().new_attendance_count;
    // Puts only the game's clock at the next midnight. The server has not reached it, so the save
    // must not count a new day.
    UTCTimer::Instance().RefreshUtcTime(manager.GetGoodMorning());
    Sync();
    EXPECT_EQ(Player().new_attendance_count, days);
}

TEST_F(SavePath, LoggingOutOfAnotherAccountKeepsTheWayBackToTheGuest)
{
    Wallet().gold = 222;
    // Leaves the guest for a different account and then logs out of that one. The guest login must
    // find the old guest again, with its 222 gold, and not create a new one.
    ASSERT_TRUE(manager.Login().SwitchToGoogle(LocalIdentity::TokenOf("Aster")));
    Reenter();
    ASSERT_TRUE(manager.Login().Logout());
    manager.Login().GuestLogin();
    Reenter();
    EXPECT_EQ(Wallet().gold, 222);
}

TEST_F(SavePath, AnErrorRaisedByAnAlertsOwnButtonIsStillShown)
{
    local.backend.FailNext(BackendFailure::Server);
    // Logging out saves first, and that save fails while the alert's own button is still being
    // handled. The alert that is closing must not take the new one with it.
    UIAlertPopup::Open().SetConfirmAction([this] { manager.Login().Logout(); }).OnClick_Confirm();
    world.Run(1);
    EXPECT_EQ(Alert(), Utility::ToText(ErrorKey::BadNetwork));
    EXPECT_TRUE(manager.Login().isLoginSuccess) << "it logged out without having saved";
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(SavePath, ASaveBehindAFailingOneStoresNoHalfOfAChange)
{
    BuyALevel();
    local.backend.FailNext(BackendFailure::Server);
    Sync();
    // The first save already carries the new level, so this one may leave it out. Stored without
    // the first, it would keep the gold and lose the level.
    Sync();
    local.client.Queue().Flush();
    EXPECT_TRUE(IsAllStored());
}

TEST_F(SavePath, QuittingInBattleStoresTheLatestStateBehindOlderSaves)
{
    StartBattle();
    // This save is still queued with the old state when the game quits. Quitting must store the
    // newer state, and the older save must not overwrite it afterwards, which the two extra frames
    // check.
    Sync();
    BuyALevel();
    MainSystem::Instance().OnApplicationQuit();
    EXPECT_TRUE(IsAllStored());
    Frames(2);
    EXPECT_TRUE(IsAllStored());
}

TEST_F(SavePath, EveryWayOutStampsTheTimeOfLeaving)
{
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut{
        {"putting the window away",
            [] {
                MainSystem::Instance().OnApplicationPause(true);
                MainSystem::Instance().OnApplicationPause(false);
            }},
        {"an error on its way to the title",
            [this] {
                manager.Error().SetError(ErrorKey::BadPost);
                UIManager::Instance().FindPopup<UIAlertPopup>()->OnClick_Confirm();
                Frames(1);
            }},
        // Also a quit signal, which closes the window.
        {"closing the window", [] { MainSystem::Instance().OnApplicationQuit(); }},
    };
    for (const auto& [wayOut, leave] : waysOut) {
        SCOPED_TRACE(wayOut);
        Reenter();
        StartBattle();
        // Stores a leaving time now, so that the 100 seconds below open a clear gap between it and
        // the real time of leaving.
        Sync();
        Frames(1);
        // Well short of the periodic save.
        world.Run(100);
        const DateTime left = UTCTimer::Instance().CurUtcTime();
        // Without this gap the last check could pass even if leaving stored nothing.
        ASSERT_GT(left, Stored<PlayerInformation>().lastLogoutTime);
        leave();
        EXPECT_EQ(Stored<PlayerInformation>().lastLogoutTime, left);
    }
}

TEST_F(SavePath, ThePeriodicSaveOpensPowerSavingOnlyWhenUntouchedAndSkipsTheTitle)
{
    int opened = 0;
    ServerEvents::Instance().powerSavingDue.Subscribe([&] { ++opened; });
    StartBattle();
    BuyALevel();
    // A touch in the first period holds power saving back, though the save itself still runs. The
    // second period passes untouched, so it opens once.
    manager.NoteTouch();
    world.Run(181);
    EXPECT_TRUE(IsAllStored());
    EXPECT_EQ(opened, 0);
    world.Run(180);
    EXPECT_EQ(opened, 1);

    const DateTime left = Stored<PlayerInformation>().lastLogoutTime;
    // Brings the player's records back without entering a battle, as at the title. The leaving
    // time must not move here, since no periodic save may run.
    manager.ForgetPlayer();
    PlayerEntry::Prepare(manager);
    Settings::Current().SetInt("AutoDarkModeOnOff", 0);
    world.Run(180);
    EXPECT_EQ(Player().lastLogoutTime, left);
    EXPECT_EQ(opened, 1);
}

TEST_F(SavePath, AnUnreadableRecordFailsTheLoadAndIsNeverOverwritten)
{
    const std::string player = PlayerData::Instance().UId();
    // Cuts the JSON off in the middle, so that the row exists but cannot be parsed.
    const RowUpdate damaged{"PlayerArtiInformation", {{"PlayerArtiInformationData", "{\"artiD"}}};
    local.backend.WriteTransaction({{damaged}});
    EXPECT_FALSE(manager.Data().LoadAll());
    EXPECT_EQ(Alert(), Utility::ToText(ErrorKey::BadRecord));
    // Tries both the queued and the waiting save. Either would replace the damaged row with an
    // empty record if saving were still allowed.
    Sync();
    manager.CoSync();
    Frames(2);
    EXPECT_EQ(Operator().ReadRow(player, damaged.table), damaged.columns);
    EXPECT_NE(TakeErrors().find("PlayerArtiInformation"), std::string::npos);
}

TEST_F(SavePath, AnAttackSpeedLevelOfThousandthsIsReadAsHundredthsOnceAndStoredSo)
{
    const std::string player = PlayerData::Instance().UId();
    const std::string table = "PlayerCommonStatLevelInformation";
    const auto storedRow = [&] {
        return Json::Parse(Operator().ReadRow(player, table).at(BackendData::ColumnOf(table)));
    };
    const auto level = [] { return PlayerUtil::GetPlayerCommonStatLevel().atk_speed_level; };
    // A new player's levels count hundredths from the start.
    EXPECT_EQ(storedRow().Get("atk_speed_in_hundredths", false), true);

    // Five old levels make one; a level begun counts whole, and none passes the top.
    const int top = CommonStatData::GetMaxLevel(E::StatType::atk_speed);
    // For example, 6 old levels make 2 and 201 make 41, because the division rounds up; three
    // beyond five times the top would give one too many and is held at the top.
    const std::pair<int, int> cases[] = {
        {0, 0}, {1, 1}, {5, 1}, {6, 2}, {200, 40}, {201, 41}, {5 * top, top}, {5 * top + 3, top}};
    for (const auto& [old, now] : cases) {
        SCOPED_TRACE(old);
        // Writes the row in its old form, without the mark for hundredths, which is what asks for
        // the conversion. The attack level beside it must come through unchanged.
        local.backend.WriteTransaction({{{table,
            {{BackendData::ColumnOf(table),
                fmt::format(R"({{"atk_level": 9, "atk_speed_level": {}}})", old)}}}}});
        Reenter();
        EXPECT_EQ(level(), now);
        EXPECT_EQ(PlayerUtil::GetPlayerCommonStatLevel().atk_level, 9);
        // Stored so at once, before any save, and never divided again.
        const Json stored = storedRow();
        EXPECT_EQ(stored.Get("atk_speed_level", -1), now);
        EXPECT_EQ(stored.Get("atk_speed_in_hundredths", false), true);
        // The crash drops everything that was not stored. Were the mark missing, this second load
        // would divide again and turn 40 into 8.
        CrashAndReenter();
        EXPECT_EQ(level(), now);
    }
}

TEST_F(SavePath, SwitchingAccountsNeverSavesOneOverTheOther)
{
    const std::string token = LocalIdentity::TokenOf("Aster");
    const std::string aster = PlayerData::Instance().UId();
    // Ties the first account to Google, so the guest login further down has to create a new
    // player.
    ASSERT_TRUE(manager.Login().LinkGoogle(token).IsSuccess());
    Wallet().gold = 111;
    ASSERT_TRUE(manager.Login().Logout());
    EXPECT_FALSE(manager.Login().isLoginSuccess);
    EXPECT_EQ(Settings::Current().GetInt("AutoLogin"), 0);

    manager.Login().GuestLogin();
    Reenter();
    const std::string guest = PlayerData::Instance().UId();
    Wallet().gold = 222;
    // The guest's save fails and is still waiting for its retry when the account changes. The
    // retry must reach the guest's rows, not those of the new account.
    local.backend.FailNext(BackendFailure::Server);
    Sync();
    EXPECT_TRUE(manager.Login().HasGoogleAccount(token));
    ASSERT_TRUE(manager.Login().SwitchToGoogle(token));
    // The live records are still the guest's here, because the new account's have not been loaded
    // yet. Saving them now must not put 222 over the 111.
    Sync();
    Frames(5);
    EXPECT_EQ(Stored<PlayerWalletInformation>(aster).gold, 111);
    EXPECT_EQ(Stored<PlayerWalletInformation>(guest).gold, 222);

    Reenter();
    EXPECT_EQ(Wallet().gold, 111);
    EXPECT_EQ(PlayerData::Instance().loginType, E::LoginType::Google);
    ASSERT_TRUE(manager.Login().Withdraw());
    // Withdrawing removes the Google account only, so the guest is the one player left.
    EXPECT_EQ(Operator().Players().size(), 1u);
}

} // namespace
