/*
 * Finds the assets folder on first use and resolves names against it. `Folder` holds that one
 * shared path, so a call to `SetRoot` changes what later lookups, reads and listings see.
 */
#include "engine/base/Assets.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Assets {
namespace {

fs::path FindBesideExecutable()
{
    // If the link cannot be read, `folder` is empty and the places below are tried from the
    // working directory.
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* place : {"../share/lanternhold/assets", "../../assets", "../assets"})
        if (fs::is_directory(folder / place, error))
            return (folder / place).lexically_normal();
    return "assets";
}

fs::path& Folder()
{
    static fs::path folder = FindBesideExecutable();
    return folder;
}

} // namespace

fs::path Root()
{
    return Folder();
}

void SetRoot(const fs::path& folder)
{
    Folder() = folder.empty() ? FindBesideExecutable() : folder;
}

fs::path Path(std::string_view name)
{
    return Folder() / name;
}

bool Exists(std::string_view name)
{
    std::error_code error;
    return fs::is_regular_file(Path(name), error);
}

std::string Read(std::string_view name)
{
    const std::ifstream file(Path(name), std::ios::binary);
    // On Linux a directory can be opened as a stream, so `Exists` is needed to refuse it.
    if (!file || !Exists(name))
        throw AssetError(fmt::format("{}: the file is missing or unreadable", Path(name).string()));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> names;
    std::error_code absent;
    // With `absent` given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder), absent))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            names.push_back(entry.path().lexically_relative(Folder()).generic_string());
    std::ranges::sort(names);
    return names;
}

} // namespace Assets
