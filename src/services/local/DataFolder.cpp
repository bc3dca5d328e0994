#include "services/local/DataFolder.h"

#include "engine/base/PrivateFolder.h"

#include <regex>

namespace DataFolder {

bool IsGameFile(std::string_view name)
{
    // A database with its drafts and SQLite's companions; a draft of a key or of the settings
    // (".new"); the older logs; the kept art as each process writes it before putting it in
    // place (".<pid>").
    static const std::regex gameFile(R"((backend|backend-damaged(-[0-9]+)?|store)\.db)"
                                     R"((\.rebuilding|\.rebuilt)?(-wal|-shm|-journal)?)"
                                     R"(|(guest\.key|token\.key|settings\.json)(\.new)?)"
                                     R"(|services\.json|lanternhold(\.[0-9]+)?\.log)"
                                     R"(|(first-picture|window-icon)\.art(\.[0-9]+)?)");
    return std::regex_match(name.begin(), name.end(), gameFile);
}

void KeepPrivate(const std::filesystem::path& folder)
{
    ::KeepPrivate(folder, IsGameFile);
}

} // namespace DataFolder
