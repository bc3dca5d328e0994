#pragma once

#include <functional>

class BackendManager;

/// Before anybody signs in: saved data that cannot be used says so first, a damaged file that still
/// holds progress may be rebuilt from it, and missing data, or a damaged file with nothing left to
/// read, is made anew only on the player's word, the damaged file kept.
namespace StorageRescue {

/// Whether the backend's files can be used. When they cannot, it raises their error, or asks
/// whether to rebuild a damaged file or to start anew over a missing or unreadable one; `onReady`
/// runs once either has been done.
bool Check(BackendManager& manager, std::function<void()> onReady);

} // namespace StorageRescue
