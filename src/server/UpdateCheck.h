#pragma once

#include "services/backend/BackendResult.h"
#include "services/backend/Version.h"

#include <functional>

class Component;

/// Compares this build with the latest version that the operators have published.
namespace UpdateCheck {

using OnAnswer = std::function<void(const Version& latest, bool isOutdated)>;

/// An outdated build gets the alert that leads to the store, and a failed request is a fatal
/// error. The answer is dropped if `asker` is gone by then.
void Run(Component& asker, OnAnswer onAnswer = {});
/// What `Run` does with the answer, for a build whose version reads `clientVersion`. A version
/// that cannot be read is logged, and is a fatal error too.
void Judge(const BackendAnswer<std::string>& answer, std::string_view clientVersion,
    const OnAnswer& onAnswer = {});
void OpenStoreLink();

} // namespace UpdateCheck
