/*
 * Turns tagged text into a flat list of characters that each carry their colour and weight.
 * `ParseMarkup` cuts the text at every `<` and feeds the pieces to a `Parser`, whose open tags
 * apply to whatever text is added next. What is not a known tag stays in the text as written.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace {

constexpr std::string_view ColorOpening = "<color=";
// Counts both brackets; `<color=#aab3c9>` takes 15. It also bounds the search for `>` after a
// stray `<`.
constexpr std::size_t LongestTag = 24;

/// The named colours are tuned to be read on the game's dark panels.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"red", "#fb6969"},
    {"orange", "#ffa53a"},
    {"yellow", "#ffd83a"},
    {"green", "#9bea62"},
    {"blue", "#6cc8ff"},
    {"purple", "#d68cff"},
    {"grey", "#aab3c9"},
    {"white", "#ffffff"},
    {"black", "#2a1e3a"},
};

std::optional<Color> ColorOf(std::string_view value)
{
    for (const auto& [name, hex] : NamedColors) {
        if (value == name)
            return Color::Parse(hex);
    }
    return value.starts_with('#') ? Color::Parse(value) : std::nullopt;
}

class Parser {
public:
    void AddText(std::string_view text)
    {
        // The innermost open colour wins; without one the character has none.
        const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
        for (const char32_t code : Utf8::Decode(text)) {
            if (code != U'\r')
                characters.push_back({code, color, bold > 0});
        }
    }

    /// False when `tag`, with its angle brackets, is not one that we know.
    bool AddTag(std::string_view tag)
    {
        if (tag == "<br>") {
            AddText("\n");
            return true;
        }
        if (tag == "<b>") {
            ++bold;
            return true;
        }
        if (tag == "</b>") {
            // A stray `</b>` must not go below zero, or it would cancel the next `<b>`.
            bold = std::max(bold - 1, 0);
            return true;
        }
        if (tag == "</color>") {
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        if (!tag.starts_with(ColorOpening))
            return false;
        // Cuts off the opening and the final bracket: `<color=red>` has 11 characters, and 11 - 7
        // - 1 leaves the 3 of `red`.
        const auto color =
            ColorOf(tag.substr(ColorOpening.size(), tag.size() - ColorOpening.size() - 1));
        if (color)
            colors.push_back(*color);
        return color.has_value();
    }

    std::vector<StyledCharacter> characters;

private:
    std::vector<Color> colors;
    int bold = 0; ///< how many `<b>` are open
};

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool literal)
{
    Parser parser;
    while (!text.empty()) {
        const std::size_t opening = literal ? std::string_view::npos : text.find('<');
        parser.AddText(text.substr(0, opening));
        if (opening == std::string_view::npos)
            break;
        text.remove_prefix(opening);
        const std::size_t closing = text.substr(0, LongestTag).find('>');
        if (closing != std::string_view::npos && parser.AddTag(text.substr(0, closing + 1))) {
            text.remove_prefix(closing + 1);
        } else {
            // Only the bracket becomes text and the rest is scanned again, so `<3 <b>x` shows `<3
            // ` and then a bold `x`.
            parser.AddText("<");
            text.remove_prefix(1);
        }
    }
    return std::move(parser.characters);
}
