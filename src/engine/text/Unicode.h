#pragma once

#include <string>
#include <string_view>

/// What Unicode's own data says of letters, as the system's ICU holds it. ICU is opened the first
/// time one of these is asked, so a start that judges no name loads none of it. Safe to use from
/// any thread; should ICU be missing, every name is refused and the error logged once.
namespace Unicode {

/// A space of any width (but no control, such as a tab), or a code point that Unicode says is
/// ignored where it cannot be shown: joiners, variation selectors, tags, fillers, marks of
/// direction.
bool IsBlankOrIgnorable(char32_t letter);

/// Whether `name` can tell one person from another: well-formed UTF-8 with no space, control,
/// format, private-use, unassigned or default-ignorable code point, no braille cell (the blank one
/// shows nothing) and neither "|" nor ",", with at most `MostMarksOnALetter` marks on each letter,
/// never the same mark twice in a row, and no mark before the first letter. Letters, digits,
/// punctuation and symbols of any script are fit.
bool IsFitForName(std::string_view name);
inline constexpr int MostMarksOnALetter = 4;

/// The form in which two names that read alike are equal: compatibility forms made plain, case
/// folded and ignorable code points dropped (Unicode's NFKC_Casefold). Text that is not
/// well-formed is returned as it is.
std::string FoldForComparison(std::string_view name);

} // namespace Unicode
