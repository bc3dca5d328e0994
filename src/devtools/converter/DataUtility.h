#pragma once

#include "devtools/converter/FieldType.h"

/// Typed values for tools that know a field's C++ type. Unlike a sheet's column, a list keeps its
/// blanks and a boolean stays a text. A text that does not parse is reported on the standard
/// output and comes back unchanged.
namespace Data::Utility {

Json SetObjectField(const FieldType& type, std::string_view parameter);

inline Json Cast(std::string_view parameter, const FieldType& destType)
{
    return SetObjectField(destType, parameter);
}

template <class T>
Json Cast(std::string_view parameter)
{
    return SetObjectField(FieldType::Of<T>(), parameter);
}

} // namespace Data::Utility
