#pragma once

#include "core/types/E.h"
#include "services/backend/BackendTypes.h"

class BackendClient;

/// Notes the player's progress for the operators' statistics. An entry that fails is forgotten.
class BackendGameLog {
public:
    explicit BackendGameLog(BackendClient& client) : client(client) {}

    /// `GameLogInsert(E::LogType::BossFail, {{"BossFail", stage}})`; a value is an int or a text.
    void GameLogInsert(E::LogType logType, GameLogParameters parameters);

private:
    BackendClient& client;
};
