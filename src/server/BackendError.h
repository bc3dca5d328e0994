#pragma once

#include "engine/scene/Ref.h"
#include "services/backend/BackendResult.h"

#include <memory>

class BackendClient;

namespace ErrorKey {
inline constexpr const char* BadNetwork = "ERROR_BADNETWORK";
inline constexpr const char* BadLogin = "ERROR_BADLOGIN";
inline constexpr const char* BadPost = "ERROR_BADPOST";
inline constexpr const char* Maintenance = "ERROR_MAINTENANCE";
inline constexpr const char* TooManyRequests = "ERROR_TOOMANYREQUEST";
inline constexpr const char* OtherDevice = "ERROR_OTHERDEVICELOGINDETECTE";
inline constexpr const char* DeviceBlocked = "ERROR_DEVICEBLOCK";
inline constexpr const char* BadRecord = "ERROR_BADRECORD";
inline constexpr const char* BadTables = "ERROR_BADTABLES";
inline constexpr const char* StorageDamaged = "ERROR_STORAGE_DAMAGED";
inline constexpr const char* StorageMissing = "ERROR_STORAGE_MISSING";
} // namespace ErrorKey

/// The one way out when the game cannot go on: an alert whose button leads to the title.
class BackendError : public Tracked {
public:
    enum class State { Normal, Error };

    /// Clears the state and hooks the failures that any request may meet.
    void Initialize(BackendClient& client);

    /// `errorDesc` is an error key, or any text to show.
    void SetError(const std::string& errorDesc);
    /// For a request that the game cannot do without. Logs it and raises `key`, unless the result
    /// tells of something more exact, such as maintenance or a full disk.
    void Fail(std::string_view request, const BackendResult& result,
        const char* key = ErrorKey::BadNetwork);
    /// Switches to the title at once and shows the error there.
    void SetErrorOnTitle(const std::string& errorDesc);
    /// A title run begins without error, unless it has yet to show the one that led to it.
    void BeginTitleRun();
    /// Shows the alert again if it has gone unanswered: a defeat closes every popup, and another
    /// question takes the alert over.
    void KeepAlertUp();

    const std::string& ErrorText() const { return errorText; }
    State errorState = State::Normal;

private:
    void Record(const std::string& errorDesc);
    void ShowAlert();

    std::string errorText;
    std::weak_ptr<const void> alertAction; ///< Lives as long as an alert leads to the title.
    bool owedToTitle = false;
};
