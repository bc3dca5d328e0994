#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The device's key-value preferences. The world saves changes at the end of each frame, by
/// replacing the file in one step. A key read as another type than it holds gives the fallback.
class Settings {
public:
    /// Without a file the values live in memory. A damaged file gives the defaults and a warning.
    explicit Settings(std::filesystem::path file = {});

    /// The current world's settings.
    static Settings& Current();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Writes now, if anything changed.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};
