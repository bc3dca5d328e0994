#pragma once

#include "data/Tables.h"
#include "data/loading/Charts.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <map>

/// Changes to the shipped tables, for a test that needs numbers which balancing cannot move.
class TableEdits {
public:
    /// Replaces a whole table by these rows.
    TableEdits& Replace(E::Chart chart, std::string_view rowsJson)
    {
        edited[chart] = Json::Parse(rowsJson);
        return *this;
    }

    /// Overwrites the given members of a row, which is appended if it is new.
    TableEdits& Set(E::Chart chart, const std::string& index, std::string_view membersJson)
    {
        Json::Array& rows = Rows(chart);
        auto row =
            std::ranges::find(rows, index, [](const Json& json) { return json.Get("index", ""); });
        if (row == rows.end())
            row = rows.insert(row, Json::Object{{"index", index}});
        const Json members = Json::Parse(membersJson);
        for (const auto& [name, value] : members.AsObject())
            row->Set(name, value);
        return *this;
    }

    TableEdits& Setting(const std::string& key, const std::string& value)
    {
        return Set(E::Chart::Data_const, key, Json(Json::Object{{"value", value}}).Dump());
    }

    TableEdits& Remove(E::Chart chart, const std::string& index)
    {
        std::erase_if(Rows(chart), [&](const Json& row) { return row.Get("index", "") == index; });
        return *this;
    }

    /// Loads the current world's registry. Rows of an earlier load are gone afterwards.
    void Load() const
    {
        DataManager::Instance().InitializeFromJson([this](const std::string& name) {
            const auto chart = E::Parse<E::Chart>(name);
            return edited.contains(chart) ? edited.at(chart) : Charts::ReadShipped(chart);
        });
    }

private:
    Json::Array& Rows(E::Chart chart)
    {
        if (!edited.contains(chart))
            edited[chart] = Charts::ReadShipped(chart);
        return edited[chart].AsArray();
    }

    std::map<E::Chart, Json> edited;
};

/// A world with the shipped tables loaded. To change some: `tables.Set(…).Load()`.
class ShippedTables : public testing::Test {
protected:
    ShippedTables() { tables.Load(); }

    World world;
    TableEdits tables;
};
