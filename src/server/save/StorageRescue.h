#pragma once

#include <functional>

class BackendManager;

/// Before anybody signs in: saved data that cannot be used says so first, and a damaged file that
/// still holds progress may be rebuilt from it.
namespace StorageRescue {

/// Whether the backend's files can be used. When they cannot, it raises their error, or asks
/// whether to rebuild a damaged file; `onRebuilt` runs once a rebuild has succeeded.
bool Check(BackendManager& manager, std::function<void()> onRebuilt);

} // namespace StorageRescue
