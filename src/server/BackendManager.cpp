/*
 * Runs the server layer: it steps the request queue on every frame, keeps the clock and the next
 * reset time, and saves the records. `Sync` queues a save whose answer comes to `OnSyncDone`,
 * which retries, completes or raises the error, while `CoSync` waits for its answer. Both stamp
 * the time first, and that is where a new day is noticed and the daily reset runs. Nothing is
 * saved until saving is allowed and the records are loaded. `playerEpoch` ties a queued save to
 * the player it was made for.
 */
#include "server/BackendManager.h"

#include "core/scene/SceneManager.h"
#include "core/system/GameState.h"
#include "core/system/MainSystem.h"
#include "core/system/OptionKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "player/PlayerData.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/TimeAway.h"
#include "server/BackendChart.h"
#include "server/BackendError.h"
#include "server/LoadingOverlay.h"
#include "server/ServerEvents.h"
#include "server/account/BackendLogin.h"
#include "server/mail/BackendPost.h"
#include "server/rank/BackendRank.h"
#include "server/reports/BackendGameLog.h"
#include "server/save/BackendData.h"
#include "server/store/BackendPurchase.h"
#include "server/time/DailyGrants.h"
#include "server/time/UTCTimer.h"
#include "services/backend/BackendClient.h"
#include "services/push/PushService.h"

namespace {

/// The daily play-time count stops once it has passed this.
constexpr int PlayMinutesCounted = 20;

} // namespace

// Several parts receive `*this` while the manager is still being built, so their constructors may
// keep the reference but must not use the members that are initialized after them.
BackendManager::BackendManager(Services services)
    : services(services), login(std::make_unique<BackendLogin>(*this)),
      data(std::make_unique<BackendData>(*this)), chart(std::make_unique<BackendChart>(*this)),
      post(std::make_unique<BackendPost>(*this)), rank(std::make_unique<BackendRank>(*this)),
      error(std::make_unique<BackendError>()),
      gameLog(std::make_unique<BackendGameLog>(services.backend)),
      purchase(std::make_unique<BackendPurchase>(*this))
{
}

// Defined here because the header only declares the parts, and `unique_ptr` needs their full types
// to delete them.
BackendManager::~BackendManager() = default;

BackendManager& BackendManager::Instance()
{
    return *World::Shared<Ref<BackendManager>>();
}

bool BackendManager::HasInstance()
{
    return World::Exists() && World::Shared<Ref<BackendManager>>();
}

void BackendManager::Awake()
{
    World::Shared<Ref<BackendManager>>() = this;
}

void BackendManager::Initialize()
{
    if (std::exchange(initialized, true))
        return;
    if (const auto started = services.backend.Call(&Backend::Initialize); !started.IsSuccess())
        Log::Warning("The backend could not start: {}", started.ToString());
    AppPushInitialize();
    // Hooked before the server is asked for its time, so that a failure the client reports then is
    // heard.
    error->Initialize(services.backend);
    SetGoodMorning();
    // Read after the clock has been set, so that it is the server's time whenever the server has
    // answered.
    loginTime = UTCTimer::Instance().CurUtcTime();
    StartRoutine(CoAutoSync());
    ConnectToApplication();
}

void BackendManager::ConnectToApplication()
{
    MainSystem& root = MainSystem::Instance();
    SendQueue& queue = services.backend.Queue();
    root.saveNow.Subscribe(this, [this] { CoSync(); });
    root.paused.Subscribe(this, [&queue] { queue.SetPaused(true); });
    root.resumed.Subscribe(this, [&queue] { queue.SetPaused(false); });
    root.quitting.Subscribe(this, [&queue] { queue.Flush(); });

    // An error ends at the title, which forgets the records. Unless saving is what broke, as it is
    // not when a mail has expired, the play since the last save need not go with them.
    SceneManager::Instance().sceneUnloading.Subscribe(this, [this] {
        if (error->errorState == BackendError::State::Error && !data->HasLastSaveFailed())
            CoSync();
    });

    // The title has to ask for a new sign-in, or it would meet the same refusal for ever.
    services.backend.onFailure.Subscribe(this, [this](const BackendResult& result) {
        if (result.failure == BackendFailure::OtherDevice)
            login->isLoginSuccess = false;
    });

    PlayerEvents::Instance().serverTime = [] { return UTCTimer::Instance().CurUtcTime(); };
    PlayerEvents::Instance().mailCount = [] {
        return static_cast<int>(Instance().Post().GetPosts().size());
    };
}

void BackendManager::Update()
{
    services.backend.Queue().Step();
    error->KeepAlertUp();
}

void BackendManager::AppPushInitialize()
{
    services.push.CheckDependencies([this](bool available) {
        if (available)
            services.push.RequestToken([this](const std::optional<std::string>& token) {
                pushToken = token.value_or(pushToken);
            });
        pushCheck = true;
    });
}

std::string BackendManager::GetUUID()
{
    return services.backend.Call(&Backend::GetUserInfo).value.gamerId;
}

Routine BackendManager::CoAutoSync()
{
    for (;;) {
        // Cleared at the start of each interval, so one touch anywhere in the 180 seconds holds
        // power saving back until the next one.
        syncCheck = false;
        co_await WaitForSecondsRealtime(SaveIntervalSeconds);
        if (!syncCheck && GameState::HasBattle() &&
            Settings::Current().GetInt(OptionKeys::AutoDarkMode, 1) == 1)
            ServerEvents::Instance().powerSavingDue();
        // Guarded because this loop makes all the periodic saves, and an exception that escaped
        // would end them.
        Log::Guard("the periodic save", [this] { Sync(); });
    }
}

bool BackendManager::CanSave() const
{
    return savingAllowed && PlayerUtil::IsLoaded();
}

void BackendManager::Sync(OnSaved onComplete, int repeatCount)
{
    if (repeatCount <= 0) {
        error->SetError(ErrorKey::BadNetwork);
        return;
    }
    // A completion delivered here may itself end the game, so the test comes after it.
    services.backend.Queue().Poll();
    // The request is dropped silently here: `onComplete` does not run, not even with a failure.
    if (!CanSave())
        return;

    // The subscribers, the stamp and the hero check all come before the transaction is built, so
    // that whatever they change in the records is part of this save.
    ServerEvents::Instance().aboutToSave();
    StampTime();
    RedNotiManager::Instance().CheckHero();

    const SaveTransaction transaction = data->RegistUpdateTransactionList();
    services.backend.Send(
        [this, epoch = playerEpoch, transaction, onComplete = std::move(onComplete), repeatCount](
            const BackendResult& result) {
            // Saving has stopped since this was sent. If it left with epoch 4 and `StopSaving` has
            // made that 5, the answer is neither settled, completed nor retried, as it belongs to
            // a player who may be gone.
            if (epoch != playerEpoch)
                return;
            data->Settle(transaction, result);
            OnSyncDone(result, onComplete, repeatCount);
        },
        &Backend::WriteTransaction, transaction);
}

void BackendManager::StampTime()
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const UTCTimer& clock = UTCTimer::Instance();
    // A stored time is never simply taken as it is: a clock set back and forward again would pay
    // the time away twice and pass the same midnight twice, and a time stamped by a clock far ahead
    // would hold back every day until then (TimeAway::Stamped).
    const auto stamps = [&] {
        return TimeAway::Stamps{
            player.lastLogoutTime, player.furthestLogoutTime, player.behindSince};
    };
    // Reads the clock and the stamps afresh at each call, because `SetGoodMorning` may move the
    // clock between the two tests.
    const auto isNewDay = [&] {
        const DateTime now = clock.CurUtcTime();
        return now.Date() > TimeAway::CountedFrom(stamps(), now).Date();
    };
    // The server has to agree, or a clock that runs ahead of it would pass midnight twice.
    if (isNewDay())
        SetGoodMorning();
    // Say the count runs from 23:50 and the clock shows 00:01, but the server says 23:58. The
    // first test passes, the clock is set back, and this one fails, so no reset runs.
    if (isNewDay()) {
        // `DailyReset` returns early while this flag is set, so it has to be cleared for the new
        // day.
        player.gain_daily_reward = false;
        DailyReset();
    }
    // The stamps move only after the day test, which compares the clock with the old ones.
    // Stamping first would hide the midnight that has just passed.
    const TimeAway::Stamps stamped = TimeAway::Stamped(stamps(), clock.CurUtcTime());
    player.lastLogoutTime = stamped.last;
    player.furthestLogoutTime = stamped.furthest;
    player.behindSince = stamped.behindSince;
}

void BackendManager::OnSyncDone(
    const BackendResult& result, const OnSaved& onComplete, int repeatCount)
{
    // From a count of 3 the save is sent at 3, 2 and 1, and a failure at 1 goes on to the error
    // below. The overlay stays as it is between attempts, since it is hidden only after this
    // return.
    if (result.IsWorthRetrying() && repeatCount > 1) {
        Sync(onComplete, repeatCount - 1);
        return;
    }
    LoadingOverlay::Hide();
    // The caller hears of a success or a rejection. Any other final failure reaches the player
    // through the error alone.
    if (onComplete && (result.IsSuccess() || result.failure == BackendFailure::Rejected))
        Log::Guard("a save's completion", [&] { onComplete(result); });

    if (result.IsSuccess()) {
        PlayerEvents::Instance().currencyChanged();
        return;
    }
    error->Fail("Saving", result);
    // `Fail` leaves maintenance to the client's hook, whose alert waits for a tap, whereas here
    // the game goes to the title at once. Saving stops first, because leaving a scene in the error
    // state can itself start a save.
    if (result.failure == BackendFailure::Maintenance) {
        StopSaving();
        error->SetErrorOnTitle(ErrorKey::Maintenance);
    }
}

void BackendManager::CoSync(const OnSaved& onComplete)
{
    if (!CanSave())
        return;
    ServerEvents::Instance().aboutToSave();
    // The save on the way out ends the play as much as any other: without the stamp, the time
    // since the last save would count once more as time away.
    StampTime();
    // Built after the subscribers and the stamp, for the same reason as in `Sync`.
    const SaveTransaction transaction = data->RegistUpdateTransactionList();
    const BackendResult result = services.backend.Call(&Backend::WriteTransaction, transaction);
    data->Settle(transaction, result);
    LoadingOverlay::Hide();
    // Unlike `Sync`, this hands over every result, whatever the failure, and then only logs a
    // failure, with no retry and no call to `Fail`.
    if (onComplete)
        onComplete(result);
    if (!result.IsSuccess())
        Log::Error("Fail CoSync : {}", result.ToString());
}

void BackendManager::StopSaving()
{
    savingAllowed = false;
    // Cuts off the answers to saves already sent, so that none of them is settled against the
    // copies dropped below.
    ++playerEpoch;
    data->ForgetSnapshots();
}

void BackendManager::ForgetPlayer()
{
    // Saving stops before the records are emptied, or a save in between could store the empty ones
    // over the player's own.
    StopSaving();
    // The counter writes to the tracking record, so it must not run on into the next player's.
    playTimeCounter.Stop();
    post->Forget();
    purchase->Forget();
    PlayerData::Instance().Initialize({});
}

DateTime BackendManager::GetServerDateTime()
{
    const auto answer = services.backend.GetServerTime();
    if (!answer.IsSuccess()) {
        Log::Warning("The server's time is unknown: {}", answer.ToString());
        return UTCTimer::Instance().CurUtcTime();
    }
    return DateTime::FromUnixMilliseconds(answer.value.time_since_epoch().count());
}

void BackendManager::SetGoodMorning()
{
    UTCTimer& clock = UTCTimer::Instance();
    if (const DateTime now = GetServerDateTime(); now != clock.CurUtcTime())
        clock.RefreshUtcTime(now);
    // Worked out from the clock after it has been set, so that the next reset follows the server's
    // day.
    goodMorning = UTCTimer::EndOfTerm(E::ContentsResetTerm::Daily, clock.CurUtcTime());
}

void BackendManager::DailyReset()
{
    SetGoodMorning();
    // Tests and sets the flag in one step, so a second call on the same day only refreshes the
    // clock and grants nothing more.
    if (std::exchange(PlayerUtil::GetPlayerInformation().gain_daily_reward, true))
        return;
    DailyGrants::Apply(UTCTimer::Instance().CurUtcTime());
    CheckPlayTime();
    RedNotiManager::Instance().CheckFreeProduct();

    // The grants above do not depend on screens. Without any, only the attendance popups are left
    // out.
    UIManager* screens = UIManager::HasInstance() ? &UIManager::Instance() : nullptr;
    if (screens) {
        // The stack gives back its last entry first, so the daily attendance opens before the new
        // one.
        screens->popupStack.emplace([] { ServerEvents::Instance().newAttendanceDue(); });
        screens->popupStack.emplace([] { ServerEvents::Instance().dailyAttendanceDue(); });
    }
    ServerEvents::Instance().dayChanged();
    Quest::Utility::Tracking(E::QuestClearType::good_morning, 1);
    Log::Info("Daily Reset!");
    // Opened last, so that the first popup finds the day's grants made and the listeners told.
    if (screens)
        screens->OpenNextPopup();
}

void BackendManager::CheckPlayTime()
{
    // Two counters running together would count each minute twice.
    playTimeCounter.Stop();
    playTimeCounter = StartRoutine(CoCheckPlayTime());
}

Routine BackendManager::CoCheckPlayTime()
{
    // Looked up again at each use, because the records can be replaced or reset during the wait.
    const auto minutes = []() -> int& {
        return PlayerUtil::GetPlayerTracking().dailyQuestDict[E::QuestClearType::play_min];
    };
    // A negative count means that today's reward has been taken.
    while (minutes() >= 0 && minutes() <= PlayMinutesCounted) {
        // A count of 20 still waits for one more minute, so a count that starts at 0 ends at 21.
        co_await WaitForSecondsRealtime(60);
        // Checked again because the reward may have been taken during the wait, and raising -1 to
        // 0 would make it look untaken.
        if (minutes() >= 0)
            ++minutes();
    }
}
