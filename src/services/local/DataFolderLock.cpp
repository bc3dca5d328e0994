/*
 * Holds an exclusive flock on the data folder itself for as long as the object lives, so no
 * separate lock file is needed.
 */
#include "services/local/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder)
{
    std::filesystem::create_directories(dataFolder);
    descriptor = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), dataFolder.string());
    // LOCK_NB makes a taken lock fail at once instead of waiting for its holder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws.
        close(descriptor);
        throw std::runtime_error("Lanternhold is already running with the data folder " +
            dataFolder.string() + ". Close it first, or choose another with --data-dir.");
    }
}

DataFolderLock::~DataFolderLock()
{
    close(descriptor);
}
