/*
 * Queues a log entry under the text name of its type; the callback captures nothing, so it does
 * not depend on this object's lifetime.
 */
#include "server/reports/BackendGameLog.h"

#include "engine/base/Log.h"
#include "services/backend/BackendClient.h"

void BackendGameLog::GameLogInsert(E::LogType logType, GameLogParameters parameters)
{
    client.Send(
        [](const BackendResult& result) {
            if (!result.IsSuccess())
                Log::Error("A game log was lost: {}", result.ToString());
        },
        &Backend::InsertGameLog, std::string(E::ToString(logType)), std::move(parameters));
}
