// The ways in and out of an account, and its profile.
#include "services/local/LocalBackend.h"

#include "engine/text/Unicode.h"
#include "services/local/Database.h"
#include "services/local/Secrets.h"
#include "services/signin/LocalIdentity.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Key = DeviceKeys::Key;

// Counted in bytes, not letters, so a name whose letters take three bytes each can hold 21 of
// them.
constexpr std::size_t MaxNicknameBytes = 64;

/// Seven digits that depend only on the arguments.
std::string GamerId(std::uint64_t seed, std::int64_t account, int attempt)
{
    // Fifteen hex digits are 60 bits, so the number fits stoull's 64. The remainder runs from 0 to
    // 8,999,999, which puts the id between 1000000 and 9999999: seven digits with no leading zero.
    constexpr std::uint64_t Lowest = 1'000'000;
    // The slashes keep the numbers apart, so account 1 at attempt 12 and account 11 at attempt 2
    // hash different texts. A new attempt changes the whole digest, which gives CreateAccount
    // another candidate when an id is taken.
    const std::string hash = Secrets::Digest(fmt::format("{}/{}/{}", seed, account, attempt));
    return std::to_string(Lowest + std::stoull(hash.substr(0, 15), nullptr, 16) % (9 * Lowest));
}

std::string FederatedLogin(const std::string& token, FederationType type)
{
    // The type is hashed along with the token, so one token under two types leads to two accounts.
    // Its number is part of stored logins: renumbering FederationType would cut federated players
    // off from their accounts.
    return Secrets::Digest(fmt::format("{}/{}", static_cast<int>(type), token));
}

BackendResult BadIdentity()
{
    return BackendResult::Refused(Status::Unauthorized, "unknown identity");
}

} // namespace

// What `login` holds depends on the kind: the digest of the guest secret, the result of
// FederatedLogin, or a custom id as it was typed. Finding nothing is an ordinary outcome here, and
// the callers decide what it means.
std::optional<std::int64_t> LocalBackend::FindAccount(AccountKind kind, const std::string& login)
{
    auto query = db->Query(
        "SELECT id FROM accounts WHERE kind = ? AND login = ?", static_cast<int>(kind), login);
    if (!query.executeStep())
        return std::nullopt;
    return query.getColumn(0).getInt64();
}

std::int64_t LocalBackend::CreateAccount(
    AccountKind kind, const std::string& login, const std::string& passwordHash)
{
    // The gamer id is derived from the row's own id, so the row has to be inserted first and
    // completed afterwards. The transaction keeps an account without a gamer id from being stored.
    auto write = db->Begin();
    db->Run("INSERT INTO accounts(kind, login, password_hash) VALUES(?, ?, ?)",
        static_cast<int>(kind), login, passwordHash);
    const std::int64_t account = db->LastInsertId();
    int attempt = 0;
    // OR IGNORE turns a clash with another account's gamer id into zero changed rows instead of an
    // error. Attempt 0 is tried first, then 1, and so on until an id is free.
    while (db->Run("UPDATE OR IGNORE accounts SET gamer_id = ? WHERE id = ?",
               GamerId(options.seed, account, attempt), account) == 0)
        ++attempt;
    write.commit();
    return account;
}

BackendResult LocalBackend::SignInOrUp(AccountKind kind, const std::string& login)
{
    const auto known = FindAccount(kind, login);
    // CreateAccount commits before StartSession opens its own transaction. If the second step
    // fails, the account stays without a token hash, and the same login finds it next time and
    // answers Ok instead of Created.
    StartSession(known ? *known : CreateAccount(kind, login));
    return {known ? Status::Ok : Status::Created};
}

// Gives the account a fresh token: the device keeps the token itself, the database only its
// digest. The account has one token hash, so each new sign-in ends the validity of the token
// before it.
void LocalBackend::StartSession(std::int64_t account)
{
    const std::string token = Secrets::NewToken();
    const std::string hash = Secrets::Digest(token);
    auto write = db->Begin();
    db->Run("UPDATE accounts SET token_hash = ? WHERE id = ?", hash, account);
    // Written while the transaction is still open: if this throws, neither the commit nor
    // AdoptSession is reached, and the session in memory stays as it was.
    keys.Write(Key::AccessToken, token);
    write.commit();
    AdoptSession(account, hash);
}

// Sets only the session in memory, so LoginWithToken can resume a sign-in without changing its
// token. The account's row must exist; both callers come with an id that was just found or
// created.
void LocalBackend::AdoptSession(std::int64_t account, const std::string& tokenHash)
{
    auto query = db->Query("SELECT gamer_id FROM accounts WHERE id = ?", account);
    query.executeStep();
    session = {account, tokenHash, query.getColumn(0).getString()};
}

// Leaves the account's row alone. Logout and Withdraw therefore run their own statement first,
// while the session still says which account is meant.
void LocalBackend::EndSession()
{
    session.reset();
    keys.Forget(Key::AccessToken);
}

bool LocalBackend::HoldsGuest()
{
    // Only a logout lets go of a guest, and it ends the guest's sign-in.
    return db->Exists("SELECT 1 FROM accounts WHERE kind = ? AND token_hash IS NOT NULL",
        static_cast<int>(AccountKind::Guest));
}

bool LocalBackend::IsGuestKeyUnmatched()
{
    // An empty secret means that there is no key, which GuestLogin treats as a case of its own.
    // Only a key that is present can be unmatched.
    const std::string secret = keys.Read(Key::GuestSecret);
    return !secret.empty() && !FindAccount(AccountKind::Guest, Secrets::Digest(secret));
}

// Five cases meet here. A key that opens a guest signs in to it. An unmatched key signs up a new
// guest under the same secret if no guest is held, and is refused with UnmatchedKey if one is.
// With no key, a held guest means LostKey, and otherwise a new guest starts. The refusals keep a
// stored guest from being silently replaced by an empty account.
BackendResult LocalBackend::GuestLogin()
{
    return Serve(Access::Anyone, [&] {
        // Both refusals have the same status, so storageFault is what tells a caller which of them
        // it got.
        const auto refuse = [](std::string_view why, StorageFault fault) {
            BackendResult refusal = BackendResult::Refused(Status::NotFound, std::string(why));
            refusal.storageFault = fault;
            return refusal;
        };
        // A key that opens nothing is new only while no guest is held: then the first sign-in
        // was cut short after the key was kept. Otherwise it is another copy's key.
        if (IsGuestKeyUnmatched() && HoldsGuest())
            return refuse("guest.key opens no stored guest, and the guest that this device had is "
                          "still stored",
                StorageFault::UnmatchedKey);
        if (const std::string secret = keys.Read(Key::GuestSecret); !secret.empty())
            return SignInOrUp(AccountKind::Guest, Secrets::Digest(secret));
        if (HoldsGuest())
            return refuse("guest.key is missing, and the guest it opened is still stored",
                StorageFault::LostKey);
        return StartGuest();
    });
}

BackendResult LocalBackend::StartNewGuest()
{
    return Serve(Access::Anyone, [&] {
        // A key that opens none of these guests may open another copy's, so it is kept.
        if (IsGuestKeyUnmatched())
            keys.SetAside(Key::GuestSecret);
        // An unmatched key has been set aside by now, so a key found here opens a stored guest.
        // GuestLogin is the way in to that one, and nothing in the database has been changed yet.
        if (!keys.Read(Key::GuestSecret).empty())
            return BackendResult::Refused(Status::Conflict, "the device has a guest already");
        // The player lets go of the guests whose key is lost, as a logout would.
        db->Run("UPDATE accounts SET token_hash = NULL WHERE kind = ?",
            static_cast<int>(AccountKind::Guest));
        // With the token hashes cleared, HoldsGuest is false, so a later GuestLogin is not refused
        // on account of the old guests. Their rows stay stored.
        return StartGuest();
    });
}

BackendResult LocalBackend::StartGuest()
{
    // Kept before the account exists, so that no account is ever without its key.
    const std::string secret = Secrets::NewToken();
    keys.Write(Key::GuestSecret, secret);
    // If this step fails, the key is left unmatched while no guest is held. GuestLogin recognises
    // that state and finishes the sign-up with the same secret.
    return SignInOrUp(AccountKind::Guest, Secrets::Digest(secret));
}

BackendResult LocalBackend::LoginWithToken()
{
    return Serve(Access::Anyone, [&] {
        const std::string hash = Secrets::Digest(keys.Read(Key::AccessToken));
        // A signed-out account has NULL here, which `=` does not match in SQL, so only an account
        // with a current sign-in can be found.
        auto query = db->Query("SELECT id FROM accounts WHERE token_hash = ?", hash);
        if (!query.executeStep())
            return BackendResult::Refused(Status::Unauthorized, "no sign-in to resume");
        AdoptSession(query.getColumn(0).getInt64(), hash);
        return BackendResult{};
    });
}

BackendResult LocalBackend::CustomSignUp(const std::string& id, const std::string& password)
{
    return Serve(Access::Anyone, [&] {
        if (id.empty() || password.empty())
            return BackendResult::Refused(Status::BadRequest, "an id and a password are needed");
        // Asked before the password is hashed and anything is written, so that a taken id is
        // answered as a Conflict and not as a failed insert.
        if (FindAccount(AccountKind::Custom, id))
            return BackendResult::Refused(Status::Conflict, "the id is taken");
        // The account is committed with its password before the session starts. If starting the
        // session fails, CustomLogin can still open the account.
        StartSession(CreateAccount(AccountKind::Custom, id, Secrets::HashPassword(password)));
        return BackendResult{Status::Created};
    });
}

BackendResult LocalBackend::CustomLogin(const std::string& id, const std::string& password)
{
    return Serve(Access::Anyone, [&] {
        auto query =
            db->Query("SELECT id, password_hash FROM accounts WHERE kind = ? AND login = ?",
                static_cast<int>(AccountKind::Custom), id);
        // The row is tested first, because the password column can only be read once there is one.
        // An unknown id and a wrong password get the same answer, which does not reveal whether
        // the id exists.
        if (!query.executeStep() ||
            !Secrets::MatchesPassword(query.getColumn(1).getString(), password))
            return BackendResult::Refused(Status::Unauthorized, "wrong id or password");
        const std::int64_t account = query.getColumn(0).getInt64();
        // Ends the read before StartSession updates the same row. The id has to be copied out
        // first, since the columns cannot be read after the reset.
        query.reset();
        StartSession(account);
        return BackendResult{};
    });
}

BackendResult LocalBackend::AuthorizeFederation(const std::string& token, FederationType type)
{
    return Serve(Access::Anyone, [&] {
        if (!LocalIdentity::IsToken(token))
            return BadIdentity();
        // The first use of an identity signs up and answers Created; later ones find the same
        // login and answer Ok.
        return SignInOrUp(AccountKind::Federated, FederatedLogin(token, type));
    });
}

BackendAnswer<std::string> LocalBackend::ExchangeAccessCode(const std::string& code)
{
    return Answer<std::string>(Access::Anyone, [&](std::string& accessToken) {
        // A local identity has one credential, which serves as both.
        accessToken = code;
        // The answer holds the code even when it is refused, so a caller must go by the status and
        // not by whether the value is filled.
        return LocalIdentity::IsToken(code) ? BackendResult{} : BadIdentity();
    });
}

BackendResult LocalBackend::CheckFederation(const std::string& token, FederationType type)
{
    return Serve(Access::Anyone, [&] {
        if (!LocalIdentity::IsToken(token))
            return BadIdentity();
        const auto known = FindAccount(AccountKind::Federated, FederatedLogin(token, type));
        // Creates nothing, unlike AuthorizeFederation: NoContent says that the identity has no
        // account yet and is free for LinkFederation.
        return BackendResult{known ? Status::Ok : Status::NoContent};
    });
}

BackendResult LocalBackend::LinkFederation(const std::string& token, FederationType type)
{
    return Serve(Access::User, [&] {
        if (!LocalIdentity::IsToken(token))
            return BadIdentity();
        const std::string login = FederatedLogin(token, type);
        if (FindAccount(AccountKind::Federated, login))
            return BackendResult::Refused(Status::Conflict, "the identity has an account already");
        // Changes how the account is opened, not the account: its id, gamer id and token stay, so
        // the session goes on. The test on `kind` makes a second link change no row, which the
        // count reports. A former guest's key now opens no guest, so unless it is forgotten,
        // GuestLogin would sign up a new guest with it.
        if (db->Run("UPDATE accounts SET kind = ?1, login = ?2, password_hash = NULL "
                    "WHERE id = ?3 AND kind <> ?1",
                static_cast<int>(AccountKind::Federated), login, session->account) == 0)
            return BackendResult::Refused(Status::BadRequest, "the account is linked already");
        return BackendResult{};
    });
}

BackendResult LocalBackend::Logout()
{
    return Serve(Access::User, [&] {
        // The guest key is kept, so after a logout GuestLogin leads back to the same guest.
        // ForgetGuest has to follow if the next guest is to be a new one.
        db->Run("UPDATE accounts SET token_hash = NULL WHERE id = ?", session->account);
        EndSession();
        return BackendResult{};
    });
}

BackendResult LocalBackend::ForgetGuest()
{
    return Serve(Access::Anyone, [&] {
        // Only the key goes. While the guest's token hash is still stored, GuestLogin answers
        // LostKey, so a Logout belongs before this.
        keys.Forget(Key::GuestSecret);
        return BackendResult{};
    });
}

BackendResult LocalBackend::Withdraw()
{
    return Serve(Access::User, [&] {
        // The guest key is not touched. After a guest withdraws and no other is held, GuestLogin
        // finds the key unmatched and signs up an empty account under it.
        db->Run("DELETE FROM accounts WHERE id = ?", session->account);
        EndSession();
        return BackendResult{};
    });
}

BackendAnswer<UserInfo> LocalBackend::GetUserInfo()
{
    return Answer<UserInfo>(Access::User, [&](UserInfo& user) {
        auto query = db->Query(
            "SELECT gamer_id, nickname, kind FROM accounts WHERE id = ?", session->account);
        query.executeStep();
        // An account that has no nickname yet has NULL in that column, which is read as empty
        // text.
        user = {query.getColumn(0).getString(), query.getColumn(1).getString(),
            static_cast<AccountKind>(query.getColumn(2).getInt())};
        return BackendResult{};
    });
}

BackendResult LocalBackend::JudgeNickname(const std::string& nickname)
{
    // Unicode's profile for identifiers also keeps out "|" and ",", which part the fields of a
    // ranking row, and every letter that does not show, by which a name could pass for another's.
    if (nickname.size() > MaxNicknameBytes || !Unicode::IsFitForName(nickname))
        return BackendResult::Refused(Status::BadRequest, "the nickname is not allowed");
    // Names that read alike are one name, however their letters are written.
    const std::string folded = Unicode::FoldForComparison(nickname);
    // The player's own row is left out, so that a name can be kept or respelled without clashing
    // with itself.
    auto others = db->Query(
        "SELECT nickname FROM accounts WHERE nickname IS NOT NULL AND id <> ?", session->account);
    while (others.executeStep()) {
        // Names are stored as typed and folded on each comparison, so SQL cannot do the matching
        // and every named account is read until one matches.
        if (Unicode::FoldForComparison(others.getColumn(0).getString()) == folded)
            return BackendResult::Refused(Status::Conflict, "the nickname is taken");
    }
    return {};
}

BackendResult LocalBackend::CheckNickname(const std::string& nickname)
{
    return Serve(Access::User, [&] { return JudgeNickname(nickname); });
}

BackendResult LocalBackend::UpdateNickname(const std::string& nickname)
{
    return Serve(Access::User, [&] {
        // Judged again even if CheckNickname has just accepted the name, since it may have been
        // taken in between. On a refusal the stored name stays.
        BackendResult verdict = JudgeNickname(nickname);
        if (verdict.IsSuccess())
            db->Run("UPDATE accounts SET nickname = ? WHERE id = ?", nickname, session->account);
        return verdict;
    });
}

BackendAnswer<std::string> LocalBackend::GetLocationCountry()
{
    return Answer<std::string>(Access::User, [&](std::string& country) {
        // Comes from the options, not from the account, so UpdateCountry does not change this
        // answer.
        country = options.country;
        return BackendResult{};
    });
}

BackendResult LocalBackend::UpdateCountry(CountryCode country)
{
    return Serve(Access::User, [&] {
        // The number of the enumerator is stored, so CountryCode cannot be reordered without
        // changing what existing rows mean.
        db->Run("UPDATE accounts SET country = ? WHERE id = ?", static_cast<int>(country),
            session->account);
        return BackendResult{};
    });
}

BackendResult LocalBackend::PutDeviceToken(const std::string& token)
{
    return Serve(Access::User, [&] {
        // Nothing is ever pushed from here, so telling tokens apart is all that is needed.
        db->Run("UPDATE accounts SET push_token_hash = ? WHERE id = ?",
            token.empty() ? token : Secrets::Digest(token), session->account);
        return BackendResult{};
    });
}

BackendResult LocalBackend::AgreeNightPush(bool agreed)
{
    return Serve(Access::User, [&] {
        db->Run(
            "UPDATE accounts SET night_push = ? WHERE id = ?", agreed ? 1 : 0, session->account);
        return BackendResult{};
    });
}
