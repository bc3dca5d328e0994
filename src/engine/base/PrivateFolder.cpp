/*
 * Closes a folder to other users in one pass over its direct entries, which also settles whether
 * the folder itself may be closed.
 */
#include "engine/base/PrivateFolder.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

void KeepPrivate(const fs::path& folder, const std::function<bool(std::string_view)>& isOwn)
{
    // The mask holds for the whole process and is not restored. It comes first so that folders
    // made below are already private.
    umask(S_IRWXG | S_IRWXO);
    const bool isMadeNow = fs::create_directories(folder);

    // What cannot be changed, such as another user's file, stays; opening it is what may fail.
    std::error_code ignored;
    const auto makeOwn = [&](const fs::path& path) {
        fs::permissions(
            path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
    };
    std::error_code listing;
    auto entry = fs::directory_iterator(folder, listing);
    bool holdsOnlyOwn = !listing;
    for (; entry != fs::directory_iterator(); entry.increment(listing)) {
        const bool isOwnName = isOwn(entry->path().filename().native());
        holdsOnlyOwn = holdsOnlyOwn && isOwnName;
        // The link's own status is asked for, since changing permissions would follow a link to
        // its target.
        if (isOwnName && fs::is_regular_file(entry->symlink_status(ignored)))
            makeOwn(entry->path());
    }
    // A listing that broke off may have missed a foreign entry.
    holdsOnlyOwn = holdsOnlyOwn && !listing;
    if (isMadeNow || holdsOnlyOwn)
        makeOwn(folder);
}
