/*
 * Indexes a table's rows by key. The map holds views of each row's own index text, so registered
 * rows must neither move nor change.
 */
#include "data/Table.h"

#include "data/DataError.h"

const BaseInformation* BaseTable::Find(std::string_view key) const
{
    const auto found = rowsByKey.find(key);
    return found == rowsByKey.end() ? nullptr : found->second;
}

void BaseTable::Register(E::Chart chart, const BaseInformation& row)
{
    // With two rows registered, a third without a key is reported as "#3".
    if (row.index.empty())
        throw DataError(
            chart, "#" + std::to_string(rowsByKey.size() + 1), "index", "the key is missing");
    if (!rowsByKey.emplace(row.index, &row).second)
        throw DataError(chart, row.index, "index", "an earlier row has the same key");
    last = &row;
}
