/*
 * Creates a uniquely named folder under the system's temporary one and deletes it with all its
 * content on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "lanternhold-XXXXXX")
    {
        // mkdtemp writes the chosen name over the six X's, so `path` must be writable characters.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make the folder " + path);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path Path() const { return path; }

private:
    std::string path;
};
