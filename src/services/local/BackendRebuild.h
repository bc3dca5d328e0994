#pragma once

#include <filesystem>
#include <string>

/// A new backend file made of what can still be read of a damaged one, which is kept beside it.
/// Each step can be cut off by a crash: the next start either finishes the swap or finds the
/// damaged file where it was.
namespace BackendRebuild {

/// How many accounts a rebuild would keep with at least one of their rows. Changes nothing.
int Survey(const std::filesystem::path& dataFolder);
/// Rebuilds the damaged file and returns the name under which it is kept. Throws when nothing of
/// it could be kept.
std::string Run(const std::filesystem::path& dataFolder);
/// Puts a new, empty file in place of the damaged one, as a rebuild does with what it read, and
/// returns the name under which the damaged file is kept.
std::string SetAside(const std::filesystem::path& dataFolder);
/// Finishes a rebuild that a crash cut off, and clears away one that never got ready.
void Resume(const std::filesystem::path& dataFolder);

} // namespace BackendRebuild
