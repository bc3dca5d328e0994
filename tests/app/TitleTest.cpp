/*
 * Plays the title from sign-in to the scene behind the start button, in a headless application
 * over a temporary folder. Start builds a new application on the same folder, so a second call is
 * a restart that finds the stored data again. Run lets the world's time pass, which the steps in
 * between need before their results are checked. Failures are set up through the local services or
 * by files written before Start. The last two tests step a PicturePace by hand, frame by frame.
 */
#include "app/Application.h"
#include "app/GameLoop.h"
#include "app/ServerBoot.h"
#include "core/scene/BaseScene.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIManager.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/World.h"
#include "engine/ui/Audit.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetPath.h"
#include "player/PlayerData.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "screens/title/TitleManager.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"
#include "server/ads/AdsManager.h"
#include "server/store/BackendPurchase.h"
#include "services/LocalServices.h"
#include "services/local/BackendOperator.h"
#include "services/local/BackendSchema.h"

#include <fstream>

namespace {

/// The real title, with empty scenes behind it.
class Title : public testing::Test {
protected:
    // Each call sets the clock to the same start and registers the scenes again, before the first
    // frames run. The language matters to the first test alone, and the others take the default.
    void Start(const char* systemLanguage = "en")
    {
        game.reset();
        game.emplace(ApplicationOptions{.dataDir = folder.Path(),
            .clockStart = DateTime(2027, 1, 4, 9),
            .systemLanguage = systemLanguage,
            .headless = true});
        for (const auto name : {SceneName::InGame, SceneName::Event, SceneName::Cut})
            SceneManager::Instance().Register<BaseScene>(name);
        Run(0.1);
    }
    void Run(double seconds) { game->GetWorld().Run(seconds); }
    void SignInAsGuest()
    {
        TitleManager::Instance()->TryGuestLogin();
        Run(2);
    }
    // Works only while the title is open: once a battle has begun, TitleManager::Instance() is
    // null.
    std::string_view PressStart()
    {
        TitleManager::Instance()->OnClick_GameStart();
        Run(0.1);
        return SceneManager::Instance().ActiveSceneName();
    }
    // A path that leads to no widget counts as not shown, just like a hidden widget.
    static bool IsShown(std::string_view path)
    {
        const ui::Widget* widget = ui::FindWidget(path);
        return widget && ui::IsVisible(*widget);
    }
    // Calls the button's handler directly, so the place of the button and what lies over it play
    // no part. The cast throws if the path leads to another kind of widget, and a failed assertion
    // leaves Tap but not the test that called it.
    void Tap(std::string_view path)
    {
        ASSERT_TRUE(IsShown(path)) << path;
        dynamic_cast<ui::Button&>(*ui::FindWidget(path)).onClick();
        Run(1.5);
    }
    static bool HasAlert() { return UIManager::Instance().FindPopup<UIAlertPopup>() != nullptr; }
    static BackendManager& Server() { return BackendManager::Instance(); }

    // Declared before the game and so removed after it. It also outlives the restarts, which is
    // how records get from one Start to the next.
    TemporaryFolder folder;
    std::optional<Application> game;
};

TEST_F(Title, AGuestFindsTheSameRecordsAfterARestartAndGoesWhereTheyLeftOff)
{
    Start("ko");
    EXPECT_EQ(Settings::Current().GetString("GlobalLanguage"), "kor");
    SignInAsGuest();
    // Taken before the first restart, so that the loop can tell the same guest from a new one.
    const std::string nickname = "Guest_" + PlayerData::Instance().UId();
    ASSERT_EQ(CurrentServices().push.scheduled.size(), 1u);
    EXPECT_EQ(PressStart(), SceneName::Cut);

    struct Case {
        int stored;
        int loaded;
        std::string_view scene;
    };
    // A stored -1 comes back as -2 and leads to the battle, 0 leads to the event, and 2 stays as
    // it is. The gold of 99, 100 and 102 differs from case to case, so records left from the case
    // before would show.
    for (const Case& event : {Case{-1, -2, SceneName::InGame}, Case{0, 0, SceneName::Event},
             Case{2, 2, SceneName::InGame}}) {
        PlayerUtil::GetPlayerInformation().eventPackagePaid = event.stored;
        PlayerUtil::GetPlayerWallet().gold = 100 + event.stored;
        // The records are synced before the game quits. Turning the notifications off is what
        // leaves the push list empty after the next sign-in.
        Server().Sync();
        Settings::Current().SetInt("NotifyOnOff", 0);
        game->Quit();
        Start();
        SignInAsGuest();
        EXPECT_EQ(PlayerUtil::GetPlayerInformation().nick_name, nickname);
        EXPECT_EQ(PlayerUtil::GetPlayerInformation().eventPackagePaid, event.loaded);
        EXPECT_EQ(PlayerUtil::GetPlayerWallet().gold, 100 + event.stored);
        EXPECT_TRUE(CurrentServices().push.scheduled.empty());
        EXPECT_EQ(PressStart(), event.scene);
    }
}

TEST_F(Title, OnlyANewerVersionKeepsTheStartButtonAway)
{
    // The application's own version lies between the two: 0.9 is older and lets the player in,
    // 999.0 is newer and brings the alert in place of the button.
    for (const auto& [latest, mayStart] : {std::pair{"0.9", true}, std::pair{"999.0", false}}) {
        Start();
        // Set before the sign-in, after which the button and the alert are checked.
        BackendOperator(folder.Path()).SetLatestVersion(latest);
        SignInAsGuest();
        EXPECT_EQ(IsShown("TitleManager/gameStartButton"), mayStart);
        EXPECT_EQ(HasAlert(), !mayStart);
    }
}

TEST_F(Title, MaintenanceInPlayIsShownOnTheTitle)
{
    Start();
    SignInAsGuest();
    PressStart();
    UIManager::Instance();
    // Must come before the Sync, which is the request meant to fail. The three seconds after it
    // bring the title back with its alert.
    CurrentServices().backend.FailNext(BackendFailure::Maintenance);
    Server().Sync();
    Run(3);
    EXPECT_TRUE(TitleManager::Instance() && HasAlert());
    EXPECT_FALSE(PlayerUtil::IsLoaded());
    // Confirming the alert leads to the start button without another call of SignInAsGuest.
    UIManager::Instance().FindPopup<UIAlertPopup>()->OnClick_Confirm();
    Run(2);
    EXPECT_TRUE(IsShown("TitleManager/gameStartButton"));
}

TEST_F(Title, AfterALogoutItAsksAgainAndHoldsNothingOfThePlayer)
{
    Start();
    SignInAsGuest();
    PressStart();
    // The guest is linked first, so it is a linked account that logs out. The login button then
    // shows that the title does not sign in again by itself.
    Server().Login().LinkGoogle(LocalIdentity::TokenOf("Dusk"));
    Server().Login().Logout();
    Run(2);
    EXPECT_TRUE(IsShown("TitleManager/loginStartButton"));
    EXPECT_FALSE(PlayerUtil::IsLoaded());
}

TEST_F(Title, TheCustomLoginNeedsThePasswordSetting)
{
    Start();
    // No services.json has been written yet, so there is no password: the button stays away and
    // the attempt ends with neither a login nor an alert.
    EXPECT_FALSE(IsShown("TitleManager/customIdButton"));
    Settings::Current().SetString("UserGuestId", "tester");
    TitleManager::Instance()->TryCustomLogin();
    EXPECT_FALSE(Server().Login().isLoginSuccess || HasAlert());
    game->Quit();

    // The first run accepts the password for the id, the second shows that the same one is
    // accepted again, and the third is refused for a different one.
    for (const auto& [password, accepted] :
        {std::pair{"one", true}, std::pair{"one", true}, std::pair{"two", false}}) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Start.
        std::ofstream(folder.Path() / "services.json")
            << R"({"developerPassword": ")" << password << R"("})";
        Start();
        EXPECT_TRUE(IsShown("TitleManager/customIdButton"));
        TitleManager::Instance()->TryCustomLogin();
        EXPECT_EQ(Server().Login().isLoginSuccess, accepted);
        EXPECT_EQ(HasAlert(), !accepted);
    }
}

TEST_F(Title, TheStandInScreensAnswerTheirServices)
{
    Start();
    SignInAsGuest();
    PressStart();
    int rewards = 0;
    // The count runs across both rounds: leaving the first ad keeps it at 0, and finishing the
    // second after 3.1 seconds makes it 1.
    for (const bool watch : {false, true}) {
        AdsManager::Instance().ShowRewardAd([&] { ++rewards; });
        Run(watch ? 3.1 : 1);
        EXPECT_TRUE(ui::Audit().empty());
        Tap(watch ? "UITestAdPopup/finishButton" : "UITestAdPopup/abandonButton");
        EXPECT_EQ(rewards, watch ? 1 : 0);
    }

    std::vector<PurchaseOutcome> sales;
    // Grants whatever is bought, so the outcome depends on the screen alone.
    Server().Purchase().grant = [](const std::string&) { return true; };
    // The empty name stands for no tap: the scene is loaded anew with the store popup open, and
    // the purchase must still report an outcome, Cancelled.
    for (const std::string_view button : {"cancelButton", "", "confirmButton"}) {
        Server().Purchase().Buy({"package_1", "A sack of gems", "₩4,400"},
            [&](PurchaseOutcome outcome) { sales.push_back(outcome); });
        Run(0.5);
        EXPECT_TRUE(ui::Audit().empty());
        if (!button.empty())
            Tap(fmt::format("UITestStorePopup/{}", button));
        else
            SceneManager::Instance().LoadSceneStandard(SceneName::InGame);
        Run(0.1);
    }
    EXPECT_EQ(sales,
        (std::vector{
            PurchaseOutcome::Cancelled, PurchaseOutcome::Cancelled, PurchaseOutcome::Granted}));
}

TEST_F(Title, ADamagedDatabaseIsExplained)
{
    // Written before the first Start, so the application meets these bytes where its database
    // should be.
    std::ofstream(BackendSchema::File(folder.Path())) << std::string(4096, 'x');
    Start();
    SignInAsGuest();
    EXPECT_TRUE(HasAlert());
    EXPECT_TRUE(Server().Error().ErrorText().starts_with("The saved data is damaged"));
}

} // namespace

TEST_F(Title, LeftAloneItIsDrawnInOneFrameOfThreeAndATouchDrawsAtOnce)
{
    const auto countPictures = [](PicturePace& pace, int frames, bool isTouched) {
        int pictures = 0;
        for (int frame = 0; frame < frames; ++frame)
            pictures += pace.IsDue(isTouched) ? 1 : 0;
        return pictures;
    };
    constexpr int TenSeconds = 10 * Clock::FramesPerSecond;
    Start();
    PicturePace pace;
    // Allows a full second of drawing before the pace drops to a third: at 60 frames a second, 60
    // + 200 = 260 pictures out of 600.
    EXPECT_LE(countPictures(pace, TenSeconds, false), Clock::FramesPerSecond + TenSeconds / 3);
    EXPECT_TRUE(pace.IsDue(true));
    // One touched frame buys a full second of drawing, though the frames after it are untouched.
    EXPECT_EQ(countPictures(pace, Clock::FramesPerSecond, false), Clock::FramesPerSecond);

    SignInAsGuest();
    PressStart();
    Run(0.1);
    ASSERT_FALSE(TitleManager::Instance());
    // With the title gone, every frame is due even if nobody touches the screen.
    EXPECT_EQ(countPictures(pace, TenSeconds, false), TenSeconds);
}

TEST_F(Title, LeftAloneItSettlesOnceAndAgainAfterEachTouchButTheBattleNever)
{
    const auto settlings = [](PicturePace& pace, int frames, bool isTouched) {
        int settled = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Called for its effect on the pace, not its result; HasSettled is asked after it in
            // each frame.
            pace.IsDue(isTouched);
            settled += pace.HasSettled() ? 1 : 0;
        }
        return settled;
    };
    constexpr int TenSeconds = 10 * Clock::FramesPerSecond;
    Start();
    PicturePace pace;
    EXPECT_EQ(settlings(pace, TenSeconds, false), 1);
    // While touched it does not settle, and the touches make it ready to settle once more
    // afterwards.
    EXPECT_EQ(settlings(pace, Clock::FramesPerSecond, true), 0);
    EXPECT_EQ(settlings(pace, TenSeconds, false), 1);

    SignInAsGuest();
    PressStart();
    Run(0.1);
    ASSERT_FALSE(TitleManager::Instance());
    // The touch that started the battle, then the battle left alone.
    EXPECT_EQ(settlings(pace, 1, true), 0);
    EXPECT_EQ(settlings(pace, TenSeconds, false), 0);
}
