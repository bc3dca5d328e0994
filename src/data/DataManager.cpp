/*
 * Loads one table for each chart, swaps the whole set in at once, and answers lookups in it. The
 * `Find` functions give null for whatever is absent, while the `Require` and `Last` ones throw a
 * `DataError` naming the chart. A load also hands the texts to `Localization`.
 */
#include "data/DataManager.h"

#include "core/text/Localization.h"
#include "data/loading/Charts.h"
#include "data/tables/GlobalTables.h"
#include "engine/base/Parse.h"
#include "engine/scene/World.h"

DataManager& DataManager::Instance()
{
    return World::Shared<DataManager>();
}

bool DataManager::IsLoaded()
{
    // The tables arrive as one set, so any single chart can stand for them all.
    return FindTable(E::Chart::Locale) != nullptr;
}

void DataManager::InitializeLocal()
{
    InitializeFromJson(
        [](const std::string& name) { return Charts::ReadShipped(E::Parse<E::Chart>(name)); });
}

void DataManager::InitializeFromJson(const RowSource& source)
{
    // Collected apart from `tables`, so a chart that throws leaves the earlier set in use.
    Tables loaded;
    for (const E::Chart chart : E::Values<E::Chart>())
        loaded.push_back(Charts::TableFromJson(chart, source(E::ToString(chart))));
    Adopt(std::move(loaded));
}

void DataManager::InitializeFromCharts(const RowSource& source)
{
    Tables loaded;
    for (const E::Chart chart : E::Values<E::Chart>())
        loaded.push_back(Charts::TableFromChart(chart, source(E::ToString(chart))));
    Adopt(std::move(loaded));
}

void DataManager::Adopt(Tables loaded)
{
    // This lets go of the old set, so do not keep pointers or references from earlier lookups
    // across a load.
    tables = std::move(loaded);
    Localization::Texts texts;
    for (const auto& row : GetDataEnumerable<LocalizationInformation>())
        texts.emplace(row.index, Localization::Text{row.kor, row.eng});
    Localization::Instance().SetTexts(std::move(texts));
}

const BaseTable* DataManager::FindTable(E::Chart chart)
{
    const auto* manager = World::FindShared<DataManager>();
    // No manager and a manager that has loaded nothing both count as not loaded.
    if (!manager || manager->tables.empty())
        return nullptr;
    return manager->tables[static_cast<std::size_t>(chart)].get();
}

const BaseTable& DataManager::RequireTable(E::Chart chart)
{
    if (const BaseTable* table = FindTable(chart))
        return *table;
    throw DataError(chart, "the tables are not loaded");
}

const BaseInformation* DataManager::FindRow(E::Chart chart, std::string_view key)
{
    const BaseTable* table = FindTable(chart);
    // Null may mean a missing row or missing tables; `RequireRow` tells the two apart by its
    // message.
    return table ? table->Find(key) : nullptr;
}

const BaseInformation& DataManager::RequireRow(E::Chart chart, std::string_view key)
{
    if (const BaseInformation* row = RequireTable(chart).Find(key))
        return *row;
    throw DataError(chart, fmt::format("there is no row \"{}\"", key));
}

const BaseInformation& DataManager::LastRow(E::Chart chart)
{
    if (const BaseInformation* row = RequireTable(chart).Last())
        return *row;
    throw DataError(chart, "there are no rows");
}

int DataManager::LastIndex(E::Chart chart)
{
    // `LastRow` throws for an empty table, so there is a key here. "120" gives 120, and a key that
    // is no number is named as the row in the error.
    const std::string& key = LastRow(chart).index;
    if (const auto number = TryParseInt(key))
        return *number;
    throw DataError(chart, key, "index", "the key is not a number");
}
