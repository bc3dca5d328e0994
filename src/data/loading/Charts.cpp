/*
 * Moves rows between shipped JSON, chart JSON and typed tables. The described fields of a row type
 * become a list of columns, whose function pointers let one loop read any kind of row. ReadTable
 * and Convert pick the row type from the chart at run time and fill a vector through ReadRows; the
 * first then builds a Table from it, the second writes the rows out in the other form.
 */
#include "data/loading/Charts.h"

#include "data/loading/Cells.h"
#include "data/loading/RowFields.h"
#include "engine/base/Assets.h"

#include <algorithm>

namespace {

enum class Form { Shipped, Chart };

/// A row's field with its type erased, so that the code below exists once for all tables.
struct Column {
    std::string_view name;
    // Gives the field's address within a row, which is what the three functions below expect as
    // `field`.
    void* (*fieldOf)(BaseInformation& row);
    void (*fromJson)(const Json& json, void* field);
    void (*fromText)(std::string_view cell, void* field);
    Json (*toJson)(const void* field);
};

// `Field` must be the exact type behind the pointer that `fieldOf` returns, because the lambdas
// cast back to it unchecked. They capture nothing, which is what lets them become plain function
// pointers.
template <class Field>
Column ColumnOf(std::string_view name, void* (*fieldOf)(BaseInformation&))
{
    return {name, fieldOf,
        [](const Json& json, void* field) { Cells::FromJson(json, *static_cast<Field*>(field)); },
        [](std::string_view cell, void* field) {
            Cells::FromText(cell, *static_cast<Field*>(field));
        },
        [](const void* field) { return Cells::ToJson(*static_cast<const Field*>(field)); }};
}

template <class Row, class... Member>
std::vector<Column> ColumnsOf(boost::mp11::mp_list<Member...>)
{
    return {ColumnOf<std::remove_cvref_t<decltype(std::declval<Row>().*Member::pointer)>>(
        Member::name, [](BaseInformation& row) -> void* {
            // The downcast is unchecked: these columns may only be used on a row that really is a
            // `Row`.
            return &(static_cast<Row&>(row).*Member::pointer);
        })...};
}

template <class Row>
std::vector<Column> ColumnsOf()
{
    using namespace boost::describe;
    using Members = describe_members<Row, mod_public | mod_inherited>;
    // mod_inherited brings in `index` and the fields of BaseProbability. The rename turns the
    // library's list into an mp_list, from which the other overload deduces its members.
    return ColumnsOf<Row>(boost::mp11::mp_rename<Members, boost::mp11::mp_list>());
}

/// Calls `action` with a default row of the chart's kind.
template <class Action>
auto WithRowOf(E::Chart chart, Action action)
{
    using namespace boost::mp11;
    // Turns the run-time chart into a compile-time position: Stage is 5, which selects
    // StageInformation. The number must be below the size of AllRows.
    return mp_with_index<mp_size<AllRows>>(static_cast<std::size_t>(chart), [&](auto position) {
        using Row = mp_at<AllRows, decltype(position)>;
        // AllRows is ordered by hand, so a type in the wrong place stops the build here instead of
        // reading a chart into another chart's rows.
        static_assert(static_cast<std::size_t>(Row::chart) == decltype(position)::value);
        return action(Row());
    });
}

/// Published charts spell one column differently from its field.
std::string_view NameIn(Form form, const Column& column)
{
    return form == Form::Chart && column.name == "droppable" ? "doppable" : column.name;
}

/// Undoes what a chart's cell does to a text.
std::string Unescape(E::Chart chart, std::string_view column, std::string cell)
{
    // The texts of Locale hold their line breaks as '|', while its keys are left as they are.
    if (chart == E::Chart::Locale && column != "index")
        std::ranges::replace(cell, '|', '\n');
    if (chart == E::Chart::Character_skill && column == "skill_json")
        std::erase(cell, '\\');
    return cell;
}

std::string Escape(E::Chart chart, std::string text)
{
    if (chart == E::Chart::Locale)
        std::ranges::replace(text, '\n', '|');
    return text;
}

const Json::Array& RowsOf(E::Chart chart, const Json& rows)
{
    // Checked for the whole array before any row is read, so the reader can look up members in
    // each element. An empty array passes and gives no rows.
    if (!rows.IsArray() || !std::ranges::all_of(rows.AsArray(), &Json::IsObject))
        throw DataError(chart, "expected an array of rows");
    return rows.AsArray();
}

void ReadField(E::Chart chart, Form form, const Column& column, const Json* value, void* field)
{
    if (form == Form::Shipped) {
        // An explicit null counts as absent, so the field keeps its default.
        if (value && !value->IsNull())
            column.fromJson(*value, field);
    } else if (value) {
        column.fromText(Unescape(chart, column.name, Cells::ToText(*value)), field);
    } else {
        // Carries no location, because ReadRows catches it and adds the chart, row and column.
        throw std::invalid_argument("the column is missing");
    }
}

/// Reads each source row into the row that `newRow` hands out.
void ReadRows(E::Chart chart, Form form, const Json& rows, const std::vector<Column>& columns,
    const std::function<BaseInformation&()>& newRow)
{
    int position = 0;
    for (const Json& source : RowsOf(chart, rows)) {
        ++position;
        // The reference holds only until the next call of `newRow`, since the growing vector may
        // move its rows.
        BaseInformation& row = newRow();
        for (const Column& column : columns) {
            const std::string_view name = NameIn(form, column);
            try {
                ReadField(chart, form, column, source.Find(name), column.fieldOf(row));
            } catch (const std::exception& fault) {
                // Until the row's index has been read, its position stands in for the key, counted
                // from 1: "#3" is the third row.
                throw DataError(chart,
                    row.index.empty() ? "#" + std::to_string(position) : row.index, name,
                    fault.what());
            }
        }
    }
}

Json WriteRow(E::Chart chart, Form form, const std::vector<Column>& columns, BaseInformation& row)
{
    Json::Object members;
    for (const Column& column : columns) {
        Json value = column.toJson(column.fieldOf(row));
        // The typed value is flattened to a cell first, so a list of 1 and 2 is written as the
        // text "1,2".
        if (form == Form::Chart)
            value = Escape(chart, Cells::ToText(value));
        members.emplace_back(NameIn(form, column), std::move(value));
    }
    return members;
}

std::unique_ptr<const BaseTable> ReadTable(E::Chart chart, Form form, const Json& source)
{
    // The return type is spelled out because mp_with_index needs the same one for every row type,
    // and each Table<Row> is a different class.
    return WithRowOf(chart, [&]<class Row>(const Row&) -> std::unique_ptr<const BaseTable> {
        std::vector<Row> rows;
        ReadRows(chart, form, source, ColumnsOf<Row>(),
            [&]() -> BaseInformation& { return rows.emplace_back(); });
        // The table is made only once all rows are in, because it keeps pointers to them that
        // further growth of the vector would break.
        return std::make_unique<Table<Row>>(std::move(rows));
    });
}

// Passes through typed rows, so values are parsed on the way. Every column is written, so a member
// absent from a shipped row comes out with its field's default.
Json Convert(E::Chart chart, Form from, Form to, const Json& source)
{
    return WithRowOf(chart, [&]<class Row>(const Row&) {
        const std::vector<Column> columns = ColumnsOf<Row>();
        std::vector<Row> rows;
        ReadRows(chart, from, source, columns,
            [&]() -> BaseInformation& { return rows.emplace_back(); });
        Json converted = Json::Array();
        for (Row& row : rows)
            converted.Add(WriteRow(chart, to, columns, row));
        return converted;
    });
}

} // namespace

namespace Charts {

Json ReadShipped(E::Chart chart)
{
    const std::string file = "Json/" + E::ToString(chart) + ".json";
    try {
        return Json::Parse(Assets::Read(file));
    } catch (const JsonError& fault) {
        throw DataError(chart, file + ": " + fault.what());
    } catch (const AssetError& fault) {
        throw DataError(chart, fault.what());
    }
}

std::unique_ptr<const BaseTable> TableFromJson(E::Chart chart, const Json& rows)
{
    return ReadTable(chart, Form::Shipped, rows);
}

std::unique_ptr<const BaseTable> TableFromChart(E::Chart chart, const Json& rows)
{
    return ReadTable(chart, Form::Chart, rows);
}

Json JsonToChart(E::Chart chart, const Json& rows)
{
    return Convert(chart, Form::Shipped, Form::Chart, rows);
}

Json ChartToJson(E::Chart chart, const Json& rows)
{
    return Convert(chart, Form::Chart, Form::Shipped, rows);
}

} // namespace Charts
