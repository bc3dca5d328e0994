/*
 * Reads a skill's numbers out of JSON and notes each key before looking it up, so that absent keys
 * are noted too.
 */
#include "skills/framework/SkillParameters.h"

#include "core/util/ExtensionContainer.h"

SkillParameters::SkillParameters(std::string_view skillJson)
    : values(Json::Parse(skillJson).AsObject())
{
}

float SkillParameters::Float(const std::string& key)
{
    asked.insert(key);
    return values.Get(key, 0.0f);
}

int SkillParameters::Int(const std::string& key)
{
    // Going through `Float` also notes the key; 2.9 reads as 2.
    return ExtensionContainer::Truncate(Float(key));
}

std::string SkillParameters::Text(const std::string& key)
{
    asked.insert(key);
    return values.Get(key, "");
}

std::vector<std::string> SkillParameters::MissingKeys() const
{
    std::vector<std::string> missing;
    // `asked` is a set, so a key read twice is listed once.
    for (const std::string& key : asked)
        if (!values.Contains(key))
            missing.push_back(key);
    return missing;
}

std::vector<std::string> SkillParameters::UnreadKeys() const
{
    std::vector<std::string> unread;
    // Tells something only after the kit has read its row; before that, every key counts as
    // unread.
    for (const auto& member : values.AsObject())
        if (!asked.contains(member.first))
            unread.push_back(member.first);
    return unread;
}
