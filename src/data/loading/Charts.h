#pragma once

#include "data/Table.h"
#include "engine/base/Json.h"

#include <memory>

/// A table travels in two forms, both a JSON array of row objects: the shipped form has typed
/// values, and in a server chart every cell is a text. All of these throw DataError.
namespace Charts {

/// The rows of the file shipped under "Json/".
Json ReadShipped(E::Chart chart);

/// An absent member leaves its field at the default, and an unknown one is ignored.
std::unique_ptr<const BaseTable> TableFromJson(E::Chart chart, const Json& rows);
/// Every column must be there.
std::unique_ptr<const BaseTable> TableFromChart(E::Chart chart, const Json& rows);

/// Converts rows of the shipped form into the chart that the backend publishes.
Json JsonToChart(E::Chart chart, const Json& rows);
/// Converts a chart into the shipped form.
Json ChartToJson(E::Chart chart, const Json& rows);

} // namespace Charts
