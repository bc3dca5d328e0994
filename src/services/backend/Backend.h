#pragma once

#include "services/backend/BackendResult.h"
#include "services/backend/BackendTypes.h"

/// Everything the game asks of its backend. Each operation blocks, reports failure in its result
/// and never throws. Apart from the sign-in routes, the time and the latest version, each needs a
/// signed-in user and reaches only that user's data. The game calls it through `BackendClient`.
class Backend {
public:
    virtual ~Backend() = default;

    virtual BackendResult Initialize() = 0;
    /// Of a store that cannot be opened because it is damaged: how many accounts a rebuild from
    /// what can still be read would keep. Changes nothing.
    virtual BackendAnswer<int> SurveyDamage() = 0;
    /// Replaces that store with one made of what can still be read of it, and keeps the damaged
    /// one beside it, under the name that it returns. Ends any session.
    virtual BackendAnswer<std::string> RebuildDamaged() = 0;
    /// Of a store that is missing although this device has signed in, or that is damaged: makes a
    /// new, empty one, as the player has chosen, and keeps a damaged one beside it as a rebuild
    /// does. The device's keys stay, so that the old store still opens with them if it is ever
    /// put back.
    virtual BackendResult StartAfresh() = 0;
    /// The one operation that may be called while another is under way.
    virtual BackendAnswer<ServerTime> GetServerTime() = 0;
    virtual BackendAnswer<std::string> GetLatestVersion() = 0;

    /// Signs in to this device's guest account, which the first call creates. When the device has
    /// lost its key to a guest account that is still stored, it creates none: 404, with the fault
    /// `LostKey`; so too, with `UnmatchedKey`, when its key opens no stored guest while that guest
    /// is still stored.
    virtual BackendResult GuestLogin() = 0;
    /// Gives a device that has lost its guest key a new guest account, and signs in to it; 409 when
    /// it has a key that opens a stored guest. A key that opens none is kept under another name.
    virtual BackendResult StartNewGuest() = 0;
    /// Resumes the account that this device used last.
    virtual BackendResult LoginWithToken() = 0;
    /// 409 when the id is taken.
    virtual BackendResult CustomSignUp(const std::string& id, const std::string& password) = 0;
    /// 401 for an unknown id or a wrong password.
    virtual BackendResult CustomLogin(const std::string& id, const std::string& password) = 0;
    /// Signs in to the identity's account, creating it (201) when there is none.
    virtual BackendResult AuthorizeFederation(const std::string& token, FederationType type) = 0;
    virtual BackendAnswer<std::string> ExchangeAccessCode(const std::string& code) = 0;
    /// 200 when the identity has a game account, 204 when it has none.
    virtual BackendResult CheckFederation(const std::string& token, FederationType type) = 0;
    /// Hands the signed-in account to the identity; 409 when that has an account already.
    virtual BackendResult LinkFederation(const std::string& token, FederationType type) = 0;
    /// Ends the session. The account and its rows stay.
    virtual BackendResult Logout() = 0;
    /// Makes the device forget its guest account.
    virtual BackendResult ForgetGuest() = 0;
    /// Deletes the account with everything it owns.
    virtual BackendResult Withdraw() = 0;

    virtual BackendAnswer<UserInfo> GetUserInfo() = 0;
    /// 409 when another user has the nickname, 400 when it could not be stored.
    virtual BackendResult CheckNickname(const std::string& nickname) = 0;
    virtual BackendResult UpdateNickname(const std::string& nickname) = 0;
    /// The English name of the country the player seems to be in.
    virtual BackendAnswer<std::string> GetLocationCountry() = 0;
    virtual BackendResult UpdateCountry(CountryCode country) = 0;
    virtual BackendResult PutDeviceToken(const std::string& token) = 0;
    virtual BackendResult AgreeNightPush(bool agreed) = 0;

    /// 404 when the user has no row in the table.
    virtual BackendAnswer<TableRow> GetRow(const std::string& table) = 0;
    /// 409, with nothing written, when the user has one of the rows already.
    virtual BackendResult InsertRows(const std::vector<RowUpdate>& rows) = 0;
    /// 404, with nothing written, when a row to update does not exist.
    virtual BackendResult WriteTransaction(const SaveTransaction& transaction) = 0;
    virtual BackendAnswer<bool> IsPurchaseRedeemed(const std::string& transactionId) = 0;

    virtual BackendAnswer<std::vector<ChartListing>> GetChartList() = 0;
    /// The chart's rows as JSON text.
    virtual BackendAnswer<std::string> GetChartContents(const std::string& fileId) = 0;

    /// Unexpired mail, newest first.
    virtual BackendAnswer<std::vector<Mail>> GetPostList(PostType type) = 0;
    /// The items of a mail that can still be received. The mail stays until a transaction names it.
    virtual BackendAnswer<std::vector<MailItem>> ReceivePost(
        PostType type, const std::string& inDate) = 0;

    /// Writes the user's row of the board's table, inserting it when there is none, and ranks it.
    virtual BackendResult UpdateScore(const Leaderboard& board, const TableRow& columns) = 0;
    /// Highest score first, from rank 1; of equal scores, the one reached first.
    virtual BackendAnswer<std::vector<RankEntry>> GetRankList(
        const Leaderboard& board, int limit) = 0;
    /// 404 when the user is not on the board.
    virtual BackendAnswer<RankEntry> GetMyRank(const Leaderboard& board) = 0;

    virtual BackendResult InsertGameLog(
        const std::string& type, const GameLogParameters& parameters) = 0;
};
