/*
 * Returns booleans as text before any parsing. Other types go through FieldType::Parse, whose
 * std::invalid_argument becomes a report and the plain text.
 */
#include "devtools/converter/DataUtility.h"

#include <iostream>

Json Data::Utility::SetObjectField(const FieldType& type, std::string_view parameter)
{
    if (type.kind == FieldType::Kind::Bool)
        return parameter;
    try {
        return type.Parse(parameter);
    } catch (const std::invalid_argument& error) {
        type.ReportFailure(std::cout, error.what());
        return parameter;
    }
}
