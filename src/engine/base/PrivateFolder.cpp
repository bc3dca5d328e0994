#include "engine/base/PrivateFolder.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

void KeepPrivate(const fs::path& folder)
{
    umask(S_IRWXG | S_IRWXO);
    fs::create_directories(folder);

    // What cannot be changed, such as another user's file, stays; opening it is what may fail.
    std::error_code ignored;
    const auto makeOwn = [&](const fs::path& path) {
        const fs::file_status status = fs::symlink_status(path, ignored);
        if (fs::is_directory(status) || fs::is_regular_file(status))
            fs::permissions(path, fs::perms::group_all | fs::perms::others_all,
                fs::perm_options::remove, ignored);
    };
    makeOwn(folder);
    for (auto entry = fs::recursive_directory_iterator(
             folder, fs::directory_options::skip_permission_denied, ignored);
        entry != fs::recursive_directory_iterator(); entry.increment(ignored))
        makeOwn(entry->path());
}
