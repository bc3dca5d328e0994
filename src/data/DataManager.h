#pragma once

#include "data/DataError.h"
#include "data/Table.h"

#include <functional>
#include <memory>

class Json;

/// A row's key, given as a text, a number or an enumeration member.
class RowKey {
public:
    RowKey(std::string_view text) : text(text) {}
    RowKey(const std::string& text) : text(text) {}
    RowKey(const char* text) : text(text) {}
    RowKey(int number) : composed(std::to_string(number)) {}
    RowKey(E::Enumeration auto member) : composed(E::ToString(member)) {}

    std::string_view Text() const { return composed.empty() ? text : composed; }

private:
    std::string_view text;
    std::string composed;
};

/// The registry of the read-only tables. The world holds it, and the static lookups ask the
/// current world's. Rows stay valid until the next load, which happens only at the title.
class DataManager {
public:
    /// Answers a chart name with that table's rows, as a JSON array of objects.
    using RowSource = std::function<Json(const std::string& chartName)>;

    static DataManager& Instance();
    static bool IsLoaded();

    // A load replaces every table. One that fails throws and leaves the registry as it was.
    /// From the tables shipped under "Json/".
    void InitializeLocal();
    /// From rows in the shipped form, with typed values.
    void InitializeFromJson(const RowSource& source);
    /// From server charts, in which every cell is a text.
    void InitializeFromCharts(const RowSource& source);

    /// The row with that key, or null.
    template <class Row>
    static const Row* GetData(const RowKey& key)
    {
        return static_cast<const Row*>(FindRow(Row::chart, key.Text()));
    }

    /// The row with that key, for callers to whom a missing one is a DataError.
    template <class Row>
    static const Row& Require(const RowKey& key)
    {
        return static_cast<const Row&>(RequireRow(Row::chart, key.Text()));
    }

    /// Every row in chart order.
    template <class Row>
    static std::span<const Row> GetDataEnumerable()
    {
        return static_cast<const Table<Row>&>(RequireTable(Row::chart)).Rows();
    }

    template <class Row>
    static const Row& GetLastData()
    {
        return static_cast<const Row&>(LastRow(Row::chart));
    }

    /// The last row's key as a number: the top level of a table of levels.
    template <class Row>
    static int GetLastIndex()
    {
        return LastIndex(Row::chart);
    }

private:
    using Tables = std::vector<std::unique_ptr<const BaseTable>>;

    void Adopt(Tables loaded);

    static const BaseTable* FindTable(E::Chart chart);
    static const BaseTable& RequireTable(E::Chart chart);
    static const BaseInformation* FindRow(E::Chart chart, std::string_view key);
    static const BaseInformation& RequireRow(E::Chart chart, std::string_view key);
    static const BaseInformation& LastRow(E::Chart chart);
    static int LastIndex(E::Chart chart);

    Tables tables; ///< By E::Chart; empty until the first load.
};
