#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A missing or malformed asset. The message names the file.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's read-only files, named by their path below the assets folder: "Json/Locale.json".
namespace Assets {

/// The folder given to `SetRoot`, or else the one beside the build or the installation.
std::filesystem::path Root();
/// An empty path goes back to the folder found from the executable.
void SetRoot(const std::filesystem::path& folder);

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
/// The whole file. Throws `AssetError`.
std::string Read(std::string_view name);
/// The sorted names of the files in and below `folder` that end in `extension` (".json").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Assets
