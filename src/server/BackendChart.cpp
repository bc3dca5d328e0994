#include "server/BackendChart.h"

#include "core/system/MainSystem.h"
#include "data/DataManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"

void BackendChart::Initialize()
{
    if (MainSystem::Instance().IsLocal())
        return;
    chartInfoDict.clear();
    const auto list = manager.services.backend.Call(&Backend::GetChartList);
    if (!list.IsSuccess()) {
        manager.Error().Fail("Listing the charts", list);
        return;
    }
    for (const ChartListing& chart : list.value)
        chartInfoDict[chart.chartName] = chart.selectedChartFileId;
}

Json BackendChart::ChartGet(const std::string& chartName)
{
    BackendAnswer<std::string> contents = BackendResult::Refused(Status::NotFound, "not listed");
    if (const auto listed = chartInfoDict.find(chartName); listed != chartInfoDict.end())
        contents = manager.services.backend.Call(&Backend::GetChartContents, listed->second);
    if (!contents.IsSuccess()) {
        manager.Error().Fail("Fetching the chart " + chartName, contents);
        return "";
    }
    return Json::Parse(contents.value);
}

bool BackendChart::LoadTables()
{
    try {
        if (MainSystem::Instance().IsLocal())
            DataManager::Instance().InitializeLocal();
        else
            DataManager::Instance().InitializeFromCharts(
                [this](const std::string& name) { return ChartGet(name); });
        return true;
    } catch (const std::exception& failure) {
        // A chart that did not arrive has been reported, and says more than its empty rows do.
        if (manager.Error().errorState == BackendError::State::Normal) {
            Log::Error("The tables cannot be loaded: {}", failure.what());
            manager.Error().SetError(ErrorKey::BadTables);
        }
        return false;
    }
}
