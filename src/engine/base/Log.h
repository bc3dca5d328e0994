#pragma once

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string_view>
#include <utility>

/// The process's log, on standard error and optionally in a file. Safe from any thread.
namespace Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as an error. Call it from a catch block.
void CurrentException(std::string_view during);

/// Runs `action`; an exception is logged and goes no further.
template <class Action>
void Guard(std::string_view during, Action&& action)
{
    try {
        action();
    } catch (...) {
        CurrentException(during);
    }
}

/// The least level shown on standard error (at first, warnings). The file, the listeners and the
/// error count are not affected.
void SetConsoleLevel(Level level);
/// Also appends warnings and errors to this file; an empty path ends that.
void SetFile(const std::filesystem::path& file);
/// Errors logged since the process began.
int ErrorCount();

/// Hears every message while it lives, on the thread that logged it. What a listener logs itself
/// is not handed to listeners again.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler;
};

} // namespace Log
