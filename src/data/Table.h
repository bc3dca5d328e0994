#pragma once

#include "data/tables/BaseInformation.h"

#include <span>
#include <unordered_map>

/// The part of a table that is the same for every kind of row: finding a row by its key.
class BaseTable {
public:
    BaseTable() = default;
    BaseTable(const BaseTable&) = delete;
    BaseTable& operator=(const BaseTable&) = delete;
    virtual ~BaseTable() = default;

    const BaseInformation* Find(std::string_view key) const;
    const BaseInformation* Last() const { return last; }

protected:
    /// The row must stay where it is. Throws DataError for an empty or repeated key.
    void Register(E::Chart chart, const BaseInformation& row);

private:
    std::unordered_map<std::string_view, const BaseInformation*> rowsByKey;
    const BaseInformation* last = nullptr;
};

/// The rows of one chart, in chart order. A table never changes once it is made.
template <class Row>
class Table final : public BaseTable {
public:
    explicit Table(std::vector<Row> loaded) : rows(std::move(loaded))
    {
        for (const Row& row : rows)
            Register(Row::chart, row);
    }

    std::span<const Row> Rows() const { return rows; }

private:
    std::vector<Row> rows;
};
