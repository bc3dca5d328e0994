#pragma once

#include "services/backend/Backend.h"
#include "services/local/DeviceKeys.h"

#include <memory>
#include <mutex>
#include <optional>

class Database;

/// A table shipped with the game, which the backend publishes whenever its text has changed.
struct ShippedChart {
    std::string name;
    std::string source; ///< Whatever the chart is made from.
    /// Gives the chart's rows as JSON text; only asked when the source is new.
    std::function<std::string()> convert;
};

/// The backend itself, inside the game's process, on one SQLite file in the data folder.
class LocalBackend final : public Backend {
public:
    struct Options {
        std::filesystem::path dataFolder;
        ServerClock clock;
        std::uint64_t seed = 0; ///< account ids follow from it
        std::string version;    ///< the latest one, until an operator sets another
        std::string country;
        std::function<std::vector<ShippedChart>()> shippedCharts;
    };

    /// Which requests an injected failure waits for.
    enum class Target { Records, AnyRequest };
    struct InjectedFailure {
        BackendFailure failure = BackendFailure::None;
        int count = 0;
        Target target = Target::Records;
    };

    explicit LocalBackend(Options options);
    ~LocalBackend() override;

    /// For tests: answers the next `count` record loads and save transactions, or requests of any
    /// kind, with the failure.
    void FailNext(BackendFailure failure, int count = 1, Target target = Target::Records);
    InjectedFailure FailuresLeft();

    /// For tools: the account id of the session, or empty. It is no request, so it cannot fail.
    std::string SignedInGamerId() const { return session ? session->gamerId : std::string(); }

    BackendResult Initialize() override;
    BackendAnswer<int> SurveyDamage() override;
    BackendAnswer<std::string> RebuildDamaged() override;
    BackendResult StartAfresh() override;
    BackendAnswer<ServerTime> GetServerTime() override;
    BackendAnswer<std::string> GetLatestVersion() override;

    BackendResult GuestLogin() override;
    BackendResult StartNewGuest() override;
    BackendResult LoginWithToken() override;
    BackendResult CustomSignUp(const std::string& id, const std::string& password) override;
    BackendResult CustomLogin(const std::string& id, const std::string& password) override;
    BackendResult AuthorizeFederation(const std::string& token, FederationType type) override;
    BackendAnswer<std::string> ExchangeAccessCode(const std::string& code) override;
    BackendResult CheckFederation(const std::string& token, FederationType type) override;
    BackendResult LinkFederation(const std::string& token, FederationType type) override;
    BackendResult Logout() override;
    BackendResult ForgetGuest() override;
    BackendResult Withdraw() override;

    BackendAnswer<UserInfo> GetUserInfo() override;
    BackendResult CheckNickname(const std::string& nickname) override;
    BackendResult UpdateNickname(const std::string& nickname) override;
    BackendAnswer<std::string> GetLocationCountry() override;
    BackendResult UpdateCountry(CountryCode country) override;
    BackendResult PutDeviceToken(const std::string& token) override;
    BackendResult AgreeNightPush(bool agreed) override;

    BackendAnswer<TableRow> GetRow(const std::string& table) override;
    BackendResult InsertRows(const std::vector<RowUpdate>& rows) override;
    BackendResult WriteTransaction(const SaveTransaction& transaction) override;
    BackendAnswer<bool> IsPurchaseRedeemed(const std::string& transactionId) override;

    BackendAnswer<std::vector<ChartListing>> GetChartList() override;
    BackendAnswer<std::string> GetChartContents(const std::string& fileId) override;

    BackendAnswer<std::vector<Mail>> GetPostList(PostType type) override;
    BackendAnswer<std::vector<MailItem>> ReceivePost(
        PostType type, const std::string& inDate) override;

    BackendResult UpdateScore(const Leaderboard& board, const TableRow& columns) override;
    BackendAnswer<std::vector<RankEntry>> GetRankList(const Leaderboard& board, int limit) override;
    BackendAnswer<RankEntry> GetMyRank(const Leaderboard& board) override;

    BackendResult InsertGameLog(
        const std::string& type, const GameLogParameters& parameters) override;

private:
    enum class Access { Anyone, User, UserRecords };

    struct Session {
        std::int64_t account = 0;
        std::string tokenHash;
        std::string gamerId;
    };

    /// Runs `work` if the caller may have it done, and turns what it throws into a result.
    BackendResult Serve(Access access, const std::function<BackendResult()>& work);
    /// The same for a request that fills in an answer.
    template <class T, class Work>
    BackendAnswer<T> Answer(Access access, Work work)
    {
        BackendAnswer<T> answer;
        static_cast<BackendResult&>(answer) = Serve(access, [&] { return work(answer.value); });
        return answer;
    }
    BackendResult Admit(Access access);
    BackendResult TakeInjectedFailure(Access access);

    std::optional<std::int64_t> FindAccount(AccountKind kind, const std::string& login);
    std::int64_t CreateAccount(
        AccountKind kind, const std::string& login, const std::string& passwordHash = {});
    BackendResult SignInOrUp(AccountKind kind, const std::string& login);
    BackendResult StartGuest();
    /// Whether a guest is stored that only a logout would let go of.
    bool HoldsGuest();
    /// Whether the device's guest key is there but opens none of the stored guests.
    bool IsGuestKeyUnmatched();
    void StartSession(std::int64_t account);
    void AdoptSession(std::int64_t account, const std::string& tokenHash);
    void EndSession();
    BackendResult JudgeNickname(const std::string& nickname);

    bool HasRow(const std::string& table);
    void PutColumns(const std::string& table, const TableRow& columns);
    void PublishShippedCharts();
    std::int64_t Now() const;

    Options options;
    DeviceKeys keys;
    std::unique_ptr<Database> db;
    std::optional<Session> session;
    bool chartsPublished = false;
    std::mutex injectedMutex;
    InjectedFailure injected;
};
