/*
 * Loads the game's tables in two steps. `Initialize` maps each chart's name to its file id, and
 * `LoadTables` then fetches, parses and hands over the charts, so in server mode the list has to
 * come first. Failures go to `BackendError`, whose state also ends the loading.
 */
#include "server/BackendChart.h"

#include "core/system/MainSystem.h"
#include "data/DataManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"

Routine BackendChart::Initialize()
{
    if (MainSystem::Instance().IsLocal())
        co_return;
    chartInfoDict.clear();
    // Queued, because a backend that has no charts yet takes a while to make them.
    using List = BackendAnswer<std::vector<ChartListing>>;
    // Shared with the callback, which may still run after this routine has been stopped and its
    // frame is gone.
    const auto answer = std::make_shared<std::optional<List>>();
    manager.services.backend.Send(
        [answer](const List& list) { *answer = list; }, &Backend::GetChartList);
    co_await WaitUntil([&answer] { return answer->has_value(); });

    const List& list = **answer;
    if (!list.IsSuccess()) {
        manager.Error().Fail("Listing the charts", list);
        co_return;
    }
    for (const ChartListing& chart : list.value)
        chartInfoDict[chart.chartName] = chart.selectedChartFileId;
}

Json BackendChart::ChartGet(const std::string& chartName)
{
    // Starting from a refusal sends an unlisted chart down the same path as a failed fetch.
    BackendAnswer<std::string> contents = BackendResult::Refused(Status::NotFound, "not listed");
    if (const auto listed = chartInfoDict.find(chartName); listed != chartInfoDict.end())
        contents = manager.services.backend.Call(&Backend::GetChartContents, listed->second);
    if (!contents.IsSuccess()) {
        manager.Error().Fail("Fetching the chart " + chartName, contents);
        return "";
    }
    return Json::Parse(contents.value);
}

Routine BackendChart::LoadCharts()
{
    constexpr std::size_t ChartsAFrame = 8;
    std::map<std::string, Json> charts;
    for (const E::Chart chart : E::Values<E::Chart>()) {
        const std::string name = E::ToString(chart);
        charts[name] = ChartGet(name);
        // `ChartGet` reports a failure through the error state, and stopping here keeps an
        // incomplete set from the registry.
        if (manager.Error().errorState == BackendError::State::Error)
            co_return;
        // With 20 charts the loop pauses after the 8th and the 16th.
        if (charts.size() % ChartsAFrame == 0)
            co_await NextFrame();
    }
    // Each table is moved out, so a name can be asked for only once, and `at` throws for a name
    // that was not fetched.
    DataManager::Instance().InitializeFromCharts(
        [&charts](const std::string& name) { return std::move(charts.at(name)); });
}

Routine BackendChart::LoadTables()
{
    try {
        if (MainSystem::Instance().IsLocal())
            DataManager::Instance().InitializeLocal();
        else
            co_await LoadCharts();
    } catch (const std::exception& failure) {
        Log::Error("The tables cannot be loaded: {}", failure.what());
        manager.Error().SetError(ErrorKey::BadTables);
    }
}
