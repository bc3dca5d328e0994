#pragma once

#include <cstdint>

namespace detail {

std::uint32_t NextTypeIndex();

/// A small number for each type, so that look-ups by type are array reads.
template <class T>
std::uint32_t TypeIndex()
{
    static const std::uint32_t index = NextTypeIndex();
    return index;
}

} // namespace detail
