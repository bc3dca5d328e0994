#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Whether the text is well-formed: no stray, cut, overlong or surrogate sequence.
bool IsValid(std::string_view text);

/// A character that shows nothing or turns the direction of what follows: the zero-width spaces,
/// joiners and marks, and the embeddings, overrides and isolates of direction. Two texts that
/// differ only in these look alike.
bool IsInvisible(char32_t letter);

} // namespace Utf8
