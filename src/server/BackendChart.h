#pragma once

#include "engine/scene/Routine.h"

#include <map>
#include <string>

class BackendManager;
class Json;

/// Fetches the game's tables from the backend, where each is a chart of text cells.
class BackendChart {
public:
    explicit BackendChart(BackendManager& manager) : manager(manager) {}

    /// Fetches the list of charts, except in local mode.
    Routine Initialize();
    /// The chart's rows, or after a failure the empty text.
    Json ChartGet(const std::string& chartName);
    /// Fills the table registry, from the charts or in local mode from the shipped files. The
    /// error is raised when that fails.
    Routine LoadTables();

private:
    /// A few in each frame, so that the title stays in motion.
    Routine LoadCharts();

    BackendManager& manager;
    std::map<std::string, std::string> chartInfoDict; ///< Chart name to file id.
};
