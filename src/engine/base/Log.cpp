/*
 * Passes messages to standard error, to an optional file and to the registered listeners, with one
 * State and its mutex behind the functions. Write holds the lock throughout, so messages from
 * several threads come one after another and handlers run one at a time. The mutex is recursive
 * because handlers, and SetFile on failure, log while it is held.
 */
#include "engine/base/Log.h"

#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Log {
namespace {

// A full file is renamed and a new one begun, so both together hold about 2 MiB.
constexpr std::size_t maxFileBytes = std::size_t{1} << 20;
constexpr std::size_t olderFilesKept = 1;

struct State {
    State()
    {
        console.set_pattern("%l: %v");
        console.set_level(spdlog::level::warn);
    }

    std::recursive_mutex mutex;
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::optional<spdlog::logger> file;
    std::vector<const Listener::Handler*> listeners;
    int errors = 0;
    bool notifying = false;
};

State& TheState()
{
    // Made at first use, so constructors of other static objects can log too.
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level)
{
    // Indexed by Level, so the order must match its members.
    constexpr std::array levels{
        spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
    return levels.at(static_cast<std::size_t>(level));
}

} // namespace

void Write(Level level, std::string_view message)
{
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (level == Level::Error)
        ++state.errors;
    // The message goes in as an argument, so braces in it are not read as placeholders.
    state.console.log(ToSpdlog(level), "{}", message);
    if (state.file)
        state.file->log(ToSpdlog(level), "{}", message);

    // Other threads wait at the lock, so a flag already set means that a handler is logging. Its
    // message has been written and counted, but stops here instead of recursing.
    if (std::exchange(state.notifying, true))
        return;
    // An index survives a handler that registers another listener and makes the vector grow. Guard
    // catches what a handler throws, so the flag is cleared afterwards.
    for (std::size_t i = 0; i < state.listeners.size(); ++i)
        Guard("a log listener", [&] { (*state.listeners[i])(level, message); });
    state.notifying = false;
}

void CurrentException(std::string_view during)
{
    try {
        // Rethrows to learn the type; with no exception being handled this would end the process.
        throw;
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", during, error.what());
    } catch (...) {
        Error("Unknown exception in {}", during);
    }
}

void SetConsoleLevel(Level level)
{
    const std::scoped_lock lock(TheState().mutex);
    TheState().console.set_level(ToSpdlog(level));
}

void SetFile(const std::filesystem::path& file)
{
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // The old file closes first, so if the new one cannot be opened, none is kept.
    state.file.reset();
    if (file.empty())
        return;
    try {
        state.file.emplace("file",
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                file.string(), maxFileBytes, olderFilesKept));
        state.file->set_pattern("%Y-%m-%d %H:%M:%S %l: %v");
        state.file->set_level(spdlog::level::warn);
        state.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file is kept: {}", error.what());
    }
}

int ErrorCount()
{
    const std::scoped_lock lock(TheState().mutex);
    return TheState().errors;
}

Listener::Listener(Handler handler) : handler(std::move(handler))
{
    const std::scoped_lock lock(TheState().mutex);
    // The address of the member is registered, which is why a Listener cannot be copied.
    TheState().listeners.push_back(&this->handler);
}

Listener::~Listener()
{
    // Waits for a notification running on another thread, so the handler is not destroyed in the
    // middle of its call.
    const std::scoped_lock lock(TheState().mutex);
    std::erase(TheState().listeners, &handler);
}

} // namespace Log
