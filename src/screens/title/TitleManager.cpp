/*
 * Takes the player from the first picture to the game: storage check, sign-in, loading, version
 * check, then the start button. Awake prepares the screen, and CoGameStart waits for a sign-in and
 * runs the loading in order, stopping where an error is found. The sign-in methods share
 * runSignIn, a latch that lets one attempt run at a time; BeginSignIn takes it and EndSignIn gives
 * it back after a failure. Success is not passed on directly: CoGameStart polls the login's own
 * flag.
 */
#include "screens/title/TitleManager.h"

#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/system/MainSystem.h"
#include "core/system/OptionKeys.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/animation/FigureModel.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/graphics/WorldView.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "player/PlayerUtil.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "screens/title/TitleEmbers.h"
#include "screens/title/UIConnectAccPopup.h"
#include "server/BackendChart.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/UpdateCheck.h"
#include "server/account/BackendLogin.h"
#include "server/account/PlayerEntry.h"
#include "server/ads/AdsManager.h"
#include "server/save/StorageRescue.h"
#include "services/backend/BackendClient.h"
#include "services/push/PushService.h"

using namespace ui::nodes;

namespace {

constexpr std::string_view CustomIdKey = "UserGuestId";
constexpr double AdsTimeLimitSeconds = 5;
/// The bar runs this far by itself, in this many seconds; the rest waits for the loading.
constexpr float UnaidedProgress = 0.9f;
constexpr float UnaidedSeconds = 2;

BackendManager& Server()
{
    return BackendManager::Instance();
}

bool HasFailed()
{
    return Server().Error().errorState == BackendError::State::Error;
}

// The custom sign-in is offered where the settings hold a developer password, which TryCustomLogin
// sends along with the id.
bool IsCustomLoginOn()
{
    return !Server().services.settings.developerPassword.empty();
}

void ChooseDefaultLanguage()
{
    // A stored choice wins over the system's language. Without one, Korean systems get Korean and
    // all others English.
    if (ExtensionContainer::IsNullOrEmpty(Settings::Current().GetString(Localization::SettingKey)))
        Localization::Instance().SetGlobalLanguage(
            Platform::SystemLanguage() == "ko" ? E::Language::kor : E::Language::eng);
}

/// Reads and measures the party's figures, one a frame, to spare the frame that opens the battle.
Routine CoLoadPartyFigures()
{
    // Held by value, because the loop is suspended between heroes and the player's record may
    // change meanwhile.
    const PlayerInformation::Preset party = PlayerUtil::GetPlayerInformation().GetCurrentPreset();
    for (const std::string& hero : party) {
        co_await NextFrame();
        const auto* row = DataManager::GetData<CharacterListInformation>(hero);
        // Bounds is called for the measuring it does, and its result is dropped. An id without a
        // row, or a row without a figure, is skipped.
        if (const FigureModel* figure = row ? FigureModel::Find(row->prefab_name) : nullptr)
            figure->Bounds();
    }
}

} // namespace

TitleManager* TitleManager::Instance()
{
    return World::Shared<Ref<TitleManager>>().Get();
}

Node TitleManager::Layout()
{
    return Stack(Image("Story/title", Fit::Cover).Fill(), Embed<TitleEmbers>().Fill(),
        Image(titleImage).At(Anchor::Top, {0, 90}).Animated(Motion::Bob),
        Row({.style = theme::Pill}, Label(serverCodeText, theme::Small))
            .As(serverCodeGO)
            .At(Anchor::TopRight, {-theme::Margin, theme::Margin})
            .Hidden(),
        Controls().Dock(Anchor::Bottom));
}

// The login button, start button and loading bar share a column of fixed height, so swapping one
// for another does not move the rest of the screen.
Node TitleManager::Controls()
{
    constexpr Vec2 MainButton{400, 104};
    const auto caption = [](const char* key) { return Label(Loc(key), theme::Title); };
    return Column({.pad = theme::Margin, .gap = theme::Gap, .align = Align::Center},
        Row({.gap = theme::Gap},
            TextInput(customIdInputField, Loc("ui_title_custom_id")).Width(280).Hidden(),
            Button(customIdButton, theme::Gray.Small(), Loc("ui_title_login"),
                UI_CLICK(TryCustomLogin))
                .Hidden()),
        Column(
            {.height = 170, .gap = theme::Gap, .align = Align::Center, .justify = Justify::Center},
            Button(loginStartButton, theme::Blue, caption("ui_title_login"),
                UI_CLICK(OnClick_LoginStart))
                .Size(MainButton.x, MainButton.y),
            Button(gameStartButton, theme::Yellow, caption("ui_title_start"),
                UI_CLICK(OnClick_GameStart))
                .Size(MainButton.x, MainButton.y)
                .Animated(Motion::Pulse)
                .Hidden(),
            Column({.width = 560}, Bar(loadingProgressBar, theme::YellowBar))
                .As(loadingGO)
                .Hidden(),
            Label(infoText, "Initialize Game...", theme::Small)),
        Row({.height = 28}, Label(Loc("ui_title_maker"), theme::Small.Colored(theme::color::Muted)),
            Spacer(), Label(versionText, theme::Small.Colored(theme::color::Muted)))
            .Self(Align::Stretch));
}

void TitleManager::Awake()
{
    BaseUI::Awake();
    World::Shared<Ref<TitleManager>>() = this;
    WorldView::Current().backdrop = Sprite("Story/title");
    // The log file and the error reporter still hear everything.
    Log::SetConsoleLevel(Log::Level::Off);
    Server().ForgetPlayer();

    // Before the first picture, which would otherwise be in the wrong language.
    ChooseDefaultLanguage();
    const bool korean = Localization::Instance().GetGlobalLanguage() == E::Language::kor;
    titleImage->SetSprite(korean ? "Story/logo_kor" : "Story/logo_eng");

    customIdInputField->SetText(Settings::Current().GetString(CustomIdKey));
    SoundManager::Instance().PlayBGM("BGM_Title");
    Server().Error().BeginTitleRun();
    // A new player's sign-in is no question to ask of a player whose progress cannot be opened.
    isStorageSound = !HasFailed() && StorageRescue::Check(Server(), [self = Ref(*this)] {
        if (self)
            self->BeginTitle();
    });
    // While the storage check waits for an answer, no sign-in is offered; BeginTitle offers it
    // from the callback.
    OfferSignIn(isStorageSound);
}

void TitleManager::Start()
{
    BaseUI::Start();
    // With the storage check still open, nothing starts here, and BeginTitle starts the routine
    // instead.
    if (!HasFailed() && isStorageSound)
        StartRoutine(CoGameStart());
}

void TitleManager::OfferSignIn(bool isOffered)
{
    customIdInputField->SetActive(isOffered && IsCustomLoginOn());
    customIdButton->SetActive(isOffered && IsCustomLoginOn());
    // A player who is signed in already gets the status line and not the login button.
    OfferLogin(isOffered && !Server().Login().isLoginSuccess);
}

void TitleManager::BeginTitle()
{
    isStorageSound = true;
    OfferSignIn(true);
    StartRoutine(CoGameStart());
}

Routine TitleManager::CoGameStart()
{
    PushService& push = Server().services.push;
    pushAgree = push.HasPermission();
    if (!pushAgree) {
        // The routine does not wait for this reply. Until it comes pushAgree stays false, and
        // RegisterPush uses whatever it holds by then.
        push.RequestPermission([self = Ref(*this)](bool granted) {
            if (self)
                self->pushAgree = granted;
        });
    }

    // BeginSignIn must come last: it takes the latch, which would stay taken, with no sign-in
    // running, if a later test failed.
    if (!Server().Login().isLoginSuccess && BackendLogin::WantsAutoLogin() && BeginSignIn()) {
        Server().Login().AutoLogin([self = Ref(*this)](bool isSuccess) {
            if (self)
                self->EndSignIn(isSuccess);
        });
    }
    // Automatic, guest, Google and custom sign-ins all end in this flag, so the routine need not
    // know which one was used.
    co_await WaitUntil([] { return Server().Login().isLoginSuccess; });

    // From here on the latch stays taken, so no further sign-in can begin during the loading.
    runSignIn = true;
    OfferLogin(false);
    customIdInputField->SetActive(false);
    customIdButton->SetActive(false);
    loadingGO->SetActive(true);
    co_await Server().Chart().Initialize();
    if (!HasFailed())
        co_await Server().Chart().LoadTables();
    if (HasFailed())
        co_return;
    // The id is stored once sign-in and tables have succeeded, and Awake puts it back in the field
    // on the next visit.
    Settings::Current().SetString(CustomIdKey, customIdInputField->GetText());
    infoText->SetText("Setting Project...");
    const Tween progress = Tween::To(this, 0.f, UnaidedProgress, UnaidedSeconds,
        [this](float fraction) { ShowProgress(fraction); });

    // Advertisements may hold up the start for five seconds at most; after that the game goes on
    // without them.
    const double adsDeadline = Clock::Current().RealTime() + AdsTimeLimitSeconds;
    co_await WaitUntil([adsDeadline] {
        return !AdsManager::Instance().IsLoading() || Clock::Current().RealTime() >= adsDeadline;
    });

    // Prepare runs before the error test, so an error it raises is caught here as well. Killing
    // the tween stops the bar where it is.
    if (!PlayerEntry::Prepare(Server()) || HasFailed()) {
        progress.Kill();
        co_return;
    }
    // This needs the party that Prepare made available. It is not awaited, so the figures load
    // alongside the steps below.
    StartRoutine(CoLoadPartyFigures());
    serverCodeGO->SetActive(true);
    serverCodeText->SetText(
        Loc("ui_text_server_code", PlayerUtil::GetPlayerInformation().server_code));

    // RegisterPush sends the push token, so it has to wait until the check for one is over.
    co_await WaitUntil([] { return Server().IsPushChecked(); });
    RegisterPush();
    // The tween must end first, or its next step would pull the full bar back to 90 percent or
    // less.
    progress.Kill();
    ShowProgress(1);
    co_await Fixed::FixedWaitForSeconds(1);
    if (HasFailed())
        co_return;
    infoText->SetText("Check Version...");
    // The routine ends here, and OnLatestVersion decides whether the start button appears.
    UpdateCheck::Run(*this, std::bind_front(&TitleManager::OnLatestVersion, this));
}

void TitleManager::ShowProgress(float fraction)
{
    // The cast rounds down, so a fraction of 0.456 reads 45%.
    infoText->SetText(Format("Loading data...{0}%", static_cast<int>(fraction * 100)));
    loadingProgressBar->SetValue(fraction);
}

void TitleManager::OfferLogin(bool isOffered)
{
    loginStartButton->SetActive(isOffered);
    // A status line under the button would tell the player to wait, when it is their turn.
    infoText->SetActive(!isOffered);
}

bool TitleManager::BeginSignIn()
{
    // The exchange tests and takes the latch in one step; a caller that gets false must leave the
    // running attempt alone and not call EndSignIn.
    if (std::exchange(runSignIn, true))
        return false;
    OfferLogin(false);
    infoText->SetText("Request Login...");
    return true;
}

void TitleManager::EndSignIn(bool isSuccess)
{
    // The latch is kept on success, because CoGameStart takes over and a second sign-in must not
    // start.
    if (isSuccess)
        return;
    runSignIn = false;
    OfferLogin(true);
}

void TitleManager::TryGuestLogin()
{
    if (!BeginSignIn())
        return;
    // When the guest key is in doubt, the attempt stays open while the player is asked, and the
    // answer given in AskForNewGuest ends it.
    if (const BackendResult result = Server().Login().GuestLogin();
        BackendLogin::IsKeyInDoubt(result))
        AskForNewGuest(result.storageFault == StorageFault::LostKey
                ? "ui_title_guest_key_lost"
                : "ui_title_guest_key_unmatched");
    else
        EndSignIn(Server().Login().isLoginSuccess);
}

void TitleManager::AskForNewGuest(const char* explanation)
{
    // Both buttons come through here, so a cancel also reaches EndSignIn. Otherwise the latch
    // would stay taken and no other sign-in could begin.
    const auto answer = [self = Ref(*this)](bool startAnew) {
        if (!self)
            return;
        if (startAnew)
            Server().Login().StartNewGuest();
        self->EndSignIn(Server().Login().isLoginSuccess);
    };
    UIAlertPopup::Open()
        .SetText(Loc("ui_text_notify"), Loc(explanation), Loc("ui_title_new_account"),
            Loc("ui_text_cancel"))
        .SetConfirmAction([answer] { answer(true); })
        .SetCancelAction([answer] { answer(false); })
        .Active();
}

void TitleManager::TryGoogleLogin()
{
    if (!BeginSignIn())
        return;
    Server().Login().GoogleLogin([self = Ref(*this)](bool isSuccess) {
        if (self)
            self->EndSignIn(isSuccess);
    });
}

void TitleManager::TryCustomLogin()
{
    // The password test stands before BeginSignIn, so a refusal does not take the latch.
    if (!IsCustomLoginOn() || !BeginSignIn())
        return;
    UIConnectAccPopup::Closed();
    Server().Login().CustomSignUp(
        customIdInputField->GetText(), Server().services.settings.developerPassword);
    EndSignIn(Server().Login().isLoginSuccess);
}

void TitleManager::OnClick_LoginStart()
{
    PlayClickSound();
    // Just the button is hidden; the latch stays free for the sign-in method that is chosen next.
    loginStartButton->SetActive(false);
    UIConnectAccPopup::Open();
}

void TitleManager::RegisterPush() const
{
    BackendClient& backend = Server().services.backend;
    backend.Call(&Backend::PutDeviceToken, Server().GetPushToken());
    backend.Call(&Backend::AgreeNightPush, pushAgree);
    // The reminder is set one day after the first login, whenever this visit is: a first login at
    // 10:00 gives 10:00 on the following day.
    if (pushAgree) {
        SendNotification(Utility::ToText("ui_push_title_login_to_24_repeat"),
            Utility::ToText("ui_push_body_login_to_24_repeat"),
            PlayerUtil::GetPlayerInformation().firstLoginTime.AddDays(1));
    }
}

void TitleManager::SendNotification(
    const std::string& title, const std::string& body, DateTime deliveryTime)
{
    // A setting that was never stored counts as on.
    if (Settings::Current().GetInt(OptionKeys::Notify, 1) == 0)
        return;
    const NotificationChannel channel{"my_channel_id", "TEST", "Generic notifications"};
    PushService& push = Server().services.push;
    push.RegisterChannel(channel);
    // Cancelling first keeps repeated visits to the title from piling up reminders.
    push.CancelAll();
    push.Schedule({channel.id, title, body, "icon_1", "icon_0",
        ServerTime(std::chrono::milliseconds(deliveryTime.UnixMilliseconds()))});
}

void TitleManager::OnLatestVersion(const Version& latest, bool isOutdated)
{
    versionText->SetText(MainSystem::Instance().IsLocal()
            ? "DEV"
            : Format("REAL | v{0} | Sv{1},{2},{3}", BuildInfo::Version(), latest.major,
                  latest.minor, latest.build));
    // An outdated version does not reach GameStart, so the start button stays hidden and the
    // player cannot go on.
    if (!isOutdated) {
        GameStart();
        return;
    }
    // What is left on the screen once the update alert has gone.
    loadingGO->SetActive(false);
    infoText->SetText(Loc("ui_title_update_noti"));
}

void TitleManager::GameStart()
{
    infoText->SetActive(false);
    loadingGO->SetActive(false);
    gameStartButton->SetActive(true);
    gameStartButton->PopIn();
}

void TitleManager::OnClick_GameStart()
{
    // An error may have come up while the button was waiting to be pressed.
    if (HasFailed())
        return;
    PlayClickSound();
    Server().StartSaving();
    const bool isInEvent =
        PlayerUtil::GetPlayerInformation().eventPackagePaid == OpeningEvent::Entered;
    // The event is tested first, so a player who has entered it goes there even on a first login.
    // Otherwise a first login leads to the cut scene and any later one to the game.
    SceneManager::Instance().LoadSceneStandard(isInEvent ? SceneName::Event
            : Server().Login().isFirstLogin              ? SceneName::Cut
                                                         : SceneName::InGame);
}
