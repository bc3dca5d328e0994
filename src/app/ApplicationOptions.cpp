/*
 * Picks the default data folder from the environment, and throws when neither XDG_DATA_HOME nor
 * HOME gives one.
 */
#include "app/ApplicationOptions.h"

#include <cstdlib>
#include <stdexcept>

std::filesystem::path ApplicationOptions::DefaultDataDir()
{
    // A relative path is passed over, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "lanternhold";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/lanternhold";
    throw std::runtime_error("There is no home folder to save in. Name one with --data-dir.");
}
