/*
 * Holds typed preferences in a map that is filled from a JSON file at construction and written
 * back on request. Setters share one path that raises a flag only for a real change, and saving
 * does nothing while the flag is down. Getters share a typed lookup that treats a missing key and
 * a key of another type alike. A write goes to a draft beside the file, which then takes the
 * file's place.
 */
#include "engine/base/Settings.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Whatever interrupts this, the file holds either its old text or the new one.
bool ReplaceFile(const fs::path& file, const std::string& text)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The draft shares the file's folder, because a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".new";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(
        std::fopen(draft.c_str(), "w"), std::fclose);
    if (!stream)
        return false;
    // Rights are narrowed while the draft is still empty, before any setting is in it.
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    // The text has to be on the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete content.
    if (std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0)
        return false;
    fs::rename(draft, file, error);
    return !error;
}

} // namespace

Settings::Settings(fs::path file) : file(std::move(file))
{
    std::error_code error;
    // The parameter of the same name has been moved from, so the body must say `this->file`.
    if (this->file.empty() || !fs::exists(this->file, error))
        return;
    try {
        Load();
    } catch (const JsonError& fault) {
        // Loading stores key by key, so entries read before the fault are dropped too. `changed`
        // stays false, which leaves the damaged file alone until a setter changes something.
        values.clear();
        Log::Warning("{} is damaged, so the default settings are used: {}", this->file.string(),
            fault.what());
    }
}

Settings& Settings::Current()
{
    return World::Current().settings;
}

void Settings::Load()
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const Json stored = Json::Parse(text.str());
    for (const auto& [key, value] : stored.AsObject()) {
        // Whole numbers are tested first so that they are kept as int, the type that GetInt looks
        // for.
        if (value.IsInteger())
            values[key] = value.AsInt();
        else if (value.IsNumber())
            values[key] = value.AsFloat();
        else
            values[key] = value.AsString();
    }
}

void Settings::Save()
{
    // The flag is lowered even if the write then fails, so the next attempt waits for another
    // change.
    if (!std::exchange(changed, false) || file.empty())
        return;
    Json::Object stored;
    for (const auto& [key, value] : values)
        stored.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    if (!ReplaceFile(file, Json(std::move(stored)).Dump(2) + '\n'))
        Log::Warning("The settings could not be written to {}", file.string());
}

template <class T>
const T* Settings::Find(std::string_view key) const
{
    const auto found = values.find(key);
    // std::get_if gives null when the key holds another type. The pointer leads into the map, so
    // use it before the entry is set again.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::GetInt(std::string_view key, int fallback) const
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const
{
    // The file does not tell 1 from 1.0.
    if (const int* whole = Find<int>(key))
        return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::Set(std::string_view key, Value value)
{
    // A new key starts as int 0. Without `added`, setting a new key to 0 would look like no change
    // and never be saved.
    const auto [place, added] = values.try_emplace(std::string(key));
    changed = changed || added || place->second != value;
    place->second = std::move(value);
}

void Settings::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value)
{
    // JSON has no infinity or NaN, and a NaN, unequal even to itself, would count as a change
    // every time.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Settings::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}
