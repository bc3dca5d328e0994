#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "services/Services.h"
#include "services/backend/BackendResult.h"

#include <functional>
#include <memory>

class BackendChart;
class BackendData;
class BackendError;
class BackendGameLog;
class BackendLogin;
class BackendPost;
class BackendPurchase;
class BackendRank;

/// The game's side of the backend, alive for the whole run. It owns one object for each thing the
/// backend does, and it saves: whoever changes a record then calls `Sync`.
class BackendManager final : public Component {
public:
    using OnSaved = std::function<void(const BackendResult&)>;

    static constexpr int SaveAttempts = 3;
    static constexpr float SaveIntervalSeconds = 180;

    explicit BackendManager(Services services);
    ~BackendManager() override;

    static BackendManager& Instance();
    static bool HasInstance();

    /// Starts the service, the clock and the periodic save. A second call does nothing.
    void Initialize();

    /// Runs the daily reset if a new day has begun, then queues a save of the records as they are
    /// now. `onComplete` runs once that is stored, or with the failure if it is rejected. A save
    /// that fails for good lifts the loading overlay and raises the alert that leads to the title.
    void Sync(OnSaved onComplete = {}, int repeatCount = SaveAttempts);
    /// What `Sync` does to the records before it stores them: the daily reset, and the time from
    /// which an absence counts.
    void StampTime();
    /// Saves before it returns, after whatever is queued, and with no retry. Like `Sync`, it runs
    /// the daily reset if a new day has begun and stamps the time.
    void CoSync(const OnSaved& onComplete = {});
    /// Saves that are queued still happen, but nobody hears of them, and there are no more until
    /// `StartSaving`. That is how the title keeps a save from erasing the time away.
    void StopSaving();
    void StartSaving() { savingAllowed = true; }
    bool CanSave() const;
    /// Stops saving and drops the player from memory: records, kept copies and mail.
    void ForgetPlayer();

    /// The server's time, or the clock's when the server does not answer.
    DateTime GetServerDateTime();
    /// Sets the clock from the server, and with it the time of the next daily reset.
    void SetGoodMorning();
    void DailyReset();
    /// Starts counting minutes toward the daily play-time quest, in place of any earlier count.
    void CheckPlayTime();

    DateTime GetLoginTime() const { return loginTime; }
    /// The next midnight, in UTC.
    DateTime GetGoodMorning() const { return goodMorning; }
    const std::string& GetPushToken() const { return pushToken; }
    /// Whether the push set-up has ended, with or without a token.
    bool IsPushChecked() const { return pushCheck; }
    /// The signed-in user's id; empty when the backend does not say.
    std::string GetUUID();

    /// The application calls this on every frame in which the screen is touched.
    void NoteTouch() { syncCheck = true; }

    BackendLogin& Login() { return *login; }
    BackendData& Data() { return *data; }
    BackendChart& Chart() { return *chart; }
    BackendPost& Post() { return *post; }
    BackendRank& Rank() { return *rank; }
    BackendError& Error() { return *error; }
    BackendGameLog& GameLog() { return *gameLog; }
    BackendPurchase& Purchase() { return *purchase; }

    const Services services;

    void Awake() override;
    void Update() override;

private:
    void OnSyncDone(const BackendResult& result, const OnSaved& onComplete, int repeatCount);
    void ConnectToApplication();
    void AppPushInitialize();
    Routine CoAutoSync();
    Routine CoCheckPlayTime();

    std::unique_ptr<BackendLogin> login;
    std::unique_ptr<BackendData> data;
    std::unique_ptr<BackendChart> chart;
    std::unique_ptr<BackendPost> post;
    std::unique_ptr<BackendRank> rank;
    std::unique_ptr<BackendError> error;
    std::unique_ptr<BackendGameLog> gameLog;
    std::unique_ptr<BackendPurchase> purchase;

    DateTime loginTime;
    DateTime goodMorning;
    std::string pushToken;
    RoutineHandle playTimeCounter;
    /// Goes up whenever saving stops, which tells a late completion that it is stale.
    int playerEpoch = 0;
    bool savingAllowed = false;
    bool initialized = false;
    bool syncCheck = false;
    bool pushCheck = false;
};
