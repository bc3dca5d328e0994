#pragma once

#include <string>

/// How the backend classes a request that did not succeed.
enum class BackendFailure {
    None,
    ClientRequest, ///< never reached the service; worth another try
    Server,        ///< the service could not carry it out; worth another try
    Rejected,      ///< understood and refused; the status code says why
    Maintenance,
    TooManyRequests,
    TooManyRequestsLocal, ///< held back by the client before it was sent
    OtherDevice,          ///< the account has signed in somewhere else since
    DeviceBlocked,
};

/// What was wrong with the backend's files, when that is why a request failed.
enum class StorageFault {
    None,
    Damaged,
    Newer,
    Unwritable,
    LostKey, ///< the device's key to an account that is still stored is missing
    /// the device's key opens no stored account, while the guest it had is still stored
    UnmatchedKey,
    Missing, ///< the saved data is gone, although the device's keys show that it had some
};

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int Created = 201;
inline constexpr int NoContent = 204;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int Timeout = 408;
inline constexpr int Conflict = 409;
inline constexpr int TooManyRequests = 429;
inline constexpr int ServerError = 500;
inline constexpr int Unavailable = 503;
} // namespace Status

/// The outcome of one backend request. It holds nothing secret, so it may be logged.
struct BackendResult {
    int statusCode = Status::Ok;
    BackendFailure failure = BackendFailure::None;
    std::string message;
    StorageFault storageFault = StorageFault::None;

    static BackendResult Failed(BackendFailure failure);
    static BackendResult Refused(int statusCode, std::string reason);

    bool IsSuccess() const { return failure == BackendFailure::None; }
    bool IsWorthRetrying() const
    {
        return failure == BackendFailure::ClientRequest || failure == BackendFailure::Server;
    }
    std::string ToString() const;
};

/// An outcome together with what was asked for; `value` means something only on success.
template <class T>
struct BackendAnswer : BackendResult {
    BackendAnswer() = default;
    BackendAnswer(BackendResult result) : BackendResult(std::move(result)) {}
    BackendAnswer(T answer) : value(std::move(answer)) {}

    T value{};
};
