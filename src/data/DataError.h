#pragma once

#include "data/tables/BaseInformation.h"

#include <stdexcept>

/// A fault in the tables. Its text names the chart and, where they are known, the row and column.
class DataError : public std::runtime_error {
public:
    DataError(
        E::Chart chart, std::string_view row, std::string_view column, std::string_view fault);
    DataError(E::Chart chart, std::string_view fault) : DataError(chart, {}, {}, fault) {}
};
