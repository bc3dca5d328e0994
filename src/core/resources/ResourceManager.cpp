/*
 * Puts a cache in front of the template store; the cached pointers are not owned here.
 */
#include "core/resources/ResourceManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

const Template* ResourceManager::Load(std::string_view path)
{
    if (path.empty()) {
        Log::Warning("path is null or empty..");
        return nullptr;
    }
    if (const auto cached = resourceDict.find(path); cached != resourceDict.end())
        return cached->second;

    const Template* found = nullptr;
    Log::Guard("a template", [&] {
        found = Templates::Current().Find(path);
        if (!found)
            Log::Error("There is no template \"{}\" in Templates/", path);
    });
    // A miss is stored as null, so a wrong name is searched for and logged only once until
    // Initialize.
    resourceDict.emplace(path, found);
    return found;
}
