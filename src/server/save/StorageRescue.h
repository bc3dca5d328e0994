#pragma once

#include <functional>

class BackendManager;

/// Before anybody signs in: saved data that cannot be used says so first, a damaged file that still
/// holds progress may be rebuilt from it, and missing data is made anew only on the player's word.
namespace StorageRescue {

/// Whether the backend's files can be used. When they cannot, it raises their error, or asks
/// whether to rebuild a damaged file or to start anew without a missing one; `onReady` runs once
/// either has been done.
bool Check(BackendManager& manager, std::function<void()> onReady);

} // namespace StorageRescue
