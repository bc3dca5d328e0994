#include "engine/text/Unicode.h"

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

// Only ICU's C interface is used, and only through the pointers below: nothing is linked.
#define U_SHOW_CPLUSPLUS_API 0
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <dlfcn.h>

#include <optional>

namespace {

// ICU's names carry its version, as its headers spell them.
#define ICU_SYMBOL(name) ICU_QUOTE(name)
#define ICU_QUOTE(name) #name

/// ICU, opened the first time a name is judged: linked, its libraries would be loaded at every
/// start for a check made only when a player renames.
struct Icu {
    decltype(&u_hasBinaryProperty) hasBinaryProperty = nullptr;
    decltype(&u_getIntPropertyValue) intProperty = nullptr;
    decltype(&u_charType) charType = nullptr;
    decltype(&unorm2_normalize) normalize = nullptr;
    const UNormalizer2* decomposition = nullptr;
    const UNormalizer2* folding = nullptr;

    /// Letters, digits, marks, punctuation and symbols of every script are welcome; what is
    /// refused is what a reader cannot see or tell apart.
    bool Allows(char32_t letter) const
    {
        // "|" and "," part the fields of a ranking row.
        if (letter == U'|' || letter == U',')
            return false;
        const auto code = static_cast<UChar32>(letter);
        switch (charType(code)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return false;
        default:
            break;
        }
        // Unicode has no property for a symbol drawn blank, and the blank braille cell is one:
        // braille is read by touch, so its cells are kept out of names as a block.
        return !hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
            intProperty(code, UCHAR_BLOCK) != UBLOCK_BRAILLE_PATTERNS;
    }

    bool IsMark(char32_t letter) const
    {
        const auto type = charType(static_cast<UChar32>(letter));
        return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
    }
};

std::optional<Icu> Open(std::string& failure)
{
    // Opened once for the whole run, and never closed.
    void* const characters = dlopen("libicuuc.so." U_ICU_VERSION_SHORT, RTLD_NOW | RTLD_LOCAL);
    if (!characters) {
        const char* reason = dlerror();
        failure = reason ? reason : "ICU cannot be opened";
        return std::nullopt;
    }
    Icu icu;
    const auto find = [&](void* library, auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function && failure.empty())
            failure = std::string("ICU lacks ") + name;
    };
    find(characters, icu.hasBinaryProperty, ICU_SYMBOL(u_hasBinaryProperty));
    find(characters, icu.intProperty, ICU_SYMBOL(u_getIntPropertyValue));
    find(characters, icu.charType, ICU_SYMBOL(u_charType));
    find(characters, icu.normalize, ICU_SYMBOL(unorm2_normalize));
    decltype(&unorm2_getNFDInstance) decomposition = nullptr;
    decltype(&unorm2_getNFKCCasefoldInstance) folding = nullptr;
    find(characters, decomposition, ICU_SYMBOL(unorm2_getNFDInstance));
    find(characters, folding, ICU_SYMBOL(unorm2_getNFKCCasefoldInstance));
    if (!failure.empty())
        return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    icu.decomposition = decomposition(&status);
    icu.folding = folding(&status);
    if (U_FAILURE(status)) {
        failure = std::string("ICU has no data: error ") + std::to_string(status);
        return std::nullopt;
    }
    return icu;
}

const Icu* TheIcu()
{
    static std::string failure;
    static const std::optional<Icu> icu = [] {
        auto opened = Open(failure);
        if (!opened)
            Log::Error("Names cannot be judged, so every one is refused: {}", failure);
        return opened;
    }();
    return icu ? &*icu : nullptr;
}

std::u16string ToUtf16(std::u32string_view letters)
{
    std::u16string units;
    units.reserve(letters.size());
    for (const char32_t letter : letters) {
        if (letter < 0x10000) {
            units += static_cast<char16_t>(letter);
        } else {
            units += static_cast<char16_t>(0xD800 + ((letter - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((letter - 0x10000) & 0x3FF));
        }
    }
    return units;
}

/// ICU's normalisers give well-formed UTF-16 for well-formed input.
std::u32string FromUtf16(std::u16string_view units)
{
    std::u32string letters;
    letters.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size())
            letters += 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
        else
            letters += unit;
    }
    return letters;
}

std::optional<std::u32string> Normalized(
    const Icu& icu, const UNormalizer2* form, std::u32string_view letters)
{
    const std::u16string source = ToUtf16(letters);
    const auto length = static_cast<int32_t>(source.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = icu.normalize(form, source.data(), length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::u16string result(static_cast<std::size_t>(needed), u'\0');
    status = U_ZERO_ERROR;
    icu.normalize(form, source.data(), length, result.data(), needed, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return FromUtf16(result);
}

} // namespace

bool Unicode::IsBlankOrIgnorable(char32_t letter)
{
    const Icu* icu = TheIcu();
    if (!icu)
        return letter == U' ';
    const auto code = static_cast<UChar32>(letter);
    const auto type = icu->charType(code);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
        icu->hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool Unicode::IsFitForName(std::string_view name)
{
    const Icu* icu = TheIcu();
    if (!icu || name.empty() || !Utf8::IsValid(name))
        return false;
    const std::u32string letters = Utf8::Decode(name);
    if (!std::ranges::all_of(letters, [icu](char32_t letter) { return icu->Allows(letter); }))
        return false;
    // Counted once the letters are taken apart, so that an accent written as part of its letter
    // counts as well.
    const auto decomposed = Normalized(*icu, icu->decomposition, letters);
    if (!decomposed)
        return false;
    int marks = 0;
    bool afterLetter = false;
    char32_t previous = 0;
    for (const char32_t letter : *decomposed) {
        if (!icu->IsMark(letter)) {
            marks = 0;
            afterLetter = true;
        } else if (!afterLetter || ++marks > MostMarksOnALetter || letter == previous) {
            return false;
        }
        previous = letter;
    }
    return true;
}

std::string Unicode::FoldForComparison(std::string_view name)
{
    const Icu* icu = TheIcu();
    if (!icu || !Utf8::IsValid(name))
        return std::string(name);
    const auto folded = Normalized(*icu, icu->folding, Utf8::Decode(name));
    return folded ? Utf8::Encode(*folded) : std::string(name);
}
