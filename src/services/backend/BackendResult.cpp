/*
 * Builds the failed results that backends return and renders any result as one line of text.
 */
#include "services/backend/BackendResult.h"

#include <fmt/format.h>

BackendResult BackendResult::Failed(BackendFailure failure)
{
    switch (failure) {
    // `None` reaches the last return, a default result: status 200, which counts as success.
    case BackendFailure::None:
        break;
    case BackendFailure::ClientRequest:
        return {Status::Timeout, failure, "the request did not get through"};
    case BackendFailure::Server:
        return {Status::ServerError, failure, "server error"};
    case BackendFailure::Rejected:
        return {Status::BadRequest, failure, "the request was rejected"};
    case BackendFailure::Maintenance:
        return {Status::Unavailable, failure, "under maintenance"};
    case BackendFailure::TooManyRequests:
    // Both give 429, so only `failure` still tells whether the client held the request back.
    case BackendFailure::TooManyRequestsLocal:
        return {Status::TooManyRequests, failure, "too many requests"};
    case BackendFailure::OtherDevice:
        return {Status::Unauthorized, failure, "signed in on another device"};
    case BackendFailure::DeviceBlocked:
        return {Status::Forbidden, failure, "this device is blocked"};
    }
    return {};
}

BackendResult BackendResult::Refused(int statusCode, std::string reason)
{
    // The failure is `Rejected` whatever the code, so a refusal with 409 is neither a success nor
    // worth retrying.
    return {statusCode, BackendFailure::Rejected, std::move(reason)};
}

std::string BackendResult::ToString() const
{
    return message.empty() ? fmt::format("status {}", statusCode)
                           : fmt::format("status {}: {}", statusCode, message);
}
