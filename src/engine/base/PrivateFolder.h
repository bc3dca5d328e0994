#pragma once

#include <filesystem>

/// Makes the folder, creating it when needed, and all that it holds its owner's alone: folders
/// 0700, and files without any right for the group or others. What this process creates from now
/// on is its owner's alone as well. Symbolic links, and what they lead to, are left as they are.
void KeepPrivate(const std::filesystem::path& folder);
