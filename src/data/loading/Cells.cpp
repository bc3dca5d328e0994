/*
 * Reads and writes single fields, with the overload picked by the field's type, so that code which
 * knows only that type reaches the right parser. FromJson takes typed values, FromText takes a
 * chart's cell, and ToText makes such a cell out of a JSON value.
 */
#include "data/loading/Cells.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/Parse.h"

namespace Cells {

void FromJson(const Json& json, std::string& field)
{
    field = json.AsString();
}
void FromJson(const Json& json, int& field)
{
    field = json.AsInt();
}
void FromJson(const Json& json, float& field)
{
    field = json.AsFloat();
}
void FromJson(const Json& json, BigInt& field)
{
    field = json.AsBigInt();
}

void FromText(std::string_view cell, std::string& field)
{
    // Copies the characters, so the field does not depend on the text behind the view, which may
    // be a temporary.
    field = cell;
}
void FromText(std::string_view cell, int& field)
{
    field = ParseInt(cell);
}
void FromText(std::string_view cell, float& field)
{
    field = ParseFloat(cell);
}
void FromText(std::string_view cell, BigInt& field)
{
    field = BigInt::Parse(cell);
}
void FromText(std::string_view cell, std::vector<std::string>& field)
{
    field = ExtensionContainer::ParseArrayStr(cell);
}
void FromText(std::string_view cell, std::vector<int>& field)
{
    field = ExtensionContainer::ParseArrayInt(cell);
}
void FromText(std::string_view cell, std::vector<float>& field)
{
    field = ExtensionContainer::ParseArrayFloat(cell);
}
void FromText(std::string_view cell, std::vector<BigInt>& field)
{
    field = ExtensionContainer::ParseArrayBigInt(cell);
}

std::string ToText(const Json& value)
{
    if (value.IsString())
        return value.AsString();
    if (!value.IsArray())
        return value.Dump();
    std::string cell;
    // Comparing addresses finds the first element, which gets no comma: the array [1, 2, 3]
    // becomes "1,2,3". An empty array skips the loop, so front() is not called on it.
    for (const Json& element : value.AsArray())
        cell += (&element == &value.AsArray().front() ? "" : ",") + ToText(element);
    return cell;
}

} // namespace Cells
