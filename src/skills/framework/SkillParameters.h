#pragma once

#include "engine/base/Json.h"

#include <set>
#include <string>
#include <vector>

/// The numbers in a skill's row. A key that the row lacks reads as 0. It notes what was asked for,
/// so that a row can be checked against its kit.
class SkillParameters {
public:
    SkillParameters() = default;
    /// Throws JsonError unless the text is a JSON object.
    explicit SkillParameters(std::string_view skillJson);

    float Float(const std::string& key);
    /// Drops any fraction.
    int Int(const std::string& key);
    std::string Text(const std::string& key);

    /// Asked for, and not in the row.
    std::vector<std::string> MissingKeys() const;
    /// In the row, and never asked for.
    std::vector<std::string> UnreadKeys() const;

private:
    Json values = Json::Object{};
    std::set<std::string> asked;
};
