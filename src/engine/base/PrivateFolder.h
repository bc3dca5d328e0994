#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

/// Keeps what a program stores in `folder` its owner's alone, and nothing else there: the folder
/// may be one that holds other things too, such as a home folder.
///
/// The folder is made when it is missing. What this process creates from now on is its owner's
/// alone. Each file directly in the folder whose name `isOwn` claims loses every right of the group
/// and others; other entries, and what symbolic links lead to, are left as they are. The folder
/// itself becomes 0700 only when this call made it, or when all it holds is claimed by `isOwn`.
void KeepPrivate(
    const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isOwn);
