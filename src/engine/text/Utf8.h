#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Whether the text is well-formed: no stray, cut, overlong or surrogate sequence.
bool IsValid(std::string_view text);

} // namespace Utf8
