#pragma once

#include <filesystem>

/// Keeps a second copy of the game out of the data folder. The system lifts it with the process,
/// however that ends.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws a message for the player when it is taken.
    explicit DataFolderLock(const std::filesystem::path& dataFolder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};
