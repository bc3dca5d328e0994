#pragma once

#include "core/system/GenericSingleton.h"

#include <map>

struct Template;

/// Finds object templates by name, and remembers each answer, a miss too, for the scene.
class ResourceManager final : public GenericSingleton<ResourceManager, Lifetime::Run> {
public:
    void Initialize() { resourceDict.clear(); }

    /// Null, with a logged error the first time, when there is no such template.
    const Template* Load(std::string_view path);

private:
    std::map<std::string, const Template*, std::less<>> resourceDict;
};
