#pragma once

#include "engine/base/Json.h"

#include <string>
#include <utility>
#include <vector>

/// What a stored record or entry holds that this version of the game does not know, as it was
/// read. A newer version may have added it, so it is written back with the rest, and going back
/// to this version loses nothing.
struct UnknownFields {
    /// The fields of no name that this version knows.
    Json::Object fields;
    /// By the name of a dictionary field whose keys are an enumeration, its entries under keys
    /// that this version has no member for. Play never sees them.
    std::vector<std::pair<std::string, Json::Object>> entries;

    /// The unknown entries kept of the dictionary field `name`, made empty if it has none.
    Json::Object& EntriesOf(std::string_view name)
    {
        for (auto& [field, kept] : entries)
            if (field == name)
                return kept;
        return entries.emplace_back(std::string(name), Json::Object{}).second;
    }
    /// As above, or null.
    const Json::Object* FindEntriesOf(std::string_view name) const
    {
        for (const auto& [field, kept] : entries)
            if (field == name)
                return &kept;
        return nullptr;
    }
};
