/*
 * Forwards logged errors to a webhook, together with the stack of the place that logged them.
 * `HandleLog` stores text and stack under the mutex at the moment of logging, and `Update` later
 * takes the whole batch and posts it, so that logging does not wait for the network.
 */
#include "server/reports/SlackManager.h"

#include "core/system/MainSystem.h"
#include "data/DataManager.h"
#include "engine/base/Json.h"
#include "player/PlayerData.h"
#include "services/webhook/Webhook.h"

#include <execinfo.h>

namespace {

/// Marks the reporter's own failures, which would otherwise report themselves for ever.
constexpr std::string_view OwnFailure = "Error sending message: ";

/// One line a frame, in the form that `addr2line` reads.
std::string CurrentStack()
{
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    // One block from `malloc` holds all the lines, so a single `free` releases them. It is null
    // when memory runs out, which the loop checks.
    const std::unique_ptr<char*, decltype(&std::free)> lines(
        backtrace_symbols(frames.data(), depth), std::free);
    std::string stack;
    for (int i = 0; lines && i < depth; ++i)
        stack += std::filesystem::path(lines.get()[i]).filename().string() + '\n';
    return stack;
}

} // namespace

void SlackManager::OnEnable()
{
    if (webhook.IsEnabled())
        listener.emplace(
            [this](Log::Level level, std::string_view text) { HandleLog(level, text); });
}

void SlackManager::HandleLog(Log::Level level, std::string_view logString)
{
    if (level != Log::Level::Error || logString.starts_with(OwnFailure))
        return;
    const std::scoped_lock lock(mutex);
    heard.push_back({std::string(logString), CurrentStack()});
}

void SlackManager::Update()
{
    webhook.Poll();
    std::vector<Report> reports;
    {
        const std::scoped_lock lock(mutex);
        // Swapped out so that the lock is gone before sending: an error logged on the way comes
        // back to `HandleLog`, which needs the same mutex.
        reports.swap(heard);
    }
    if (reports.empty() || !DataManager::IsLoaded())
        return;
    // May be null, in which case the report goes out with an empty nickname.
    const auto* player = PlayerData::Instance().GetData<PlayerInformation>();
    for (const Report& report : reports)
        SendMessageToSlack(fmt::format("NIckname : {} \nLog : {} \nStackTrace : {}",
            player ? player->nick_name : "", report.logString, report.stackTrace));
}

void SlackManager::SendMessageToSlack(const std::string& message)
{
    if (MainSystem::Instance().IsLocal() || !webhook.IsEnabled())
        return;
    webhook.Post(Json(Json::Object{{"text", message}}).Dump(), [](const std::string& error) {
        // An empty text means that the post went through.
        if (error.empty())
            Log::Info("Message sent successfully!");
        else
            Log::Error("{}{}", OwnFailure, error);
    });
}
