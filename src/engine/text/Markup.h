#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
};

/// The characters that a text shows. With `literal`, tags are ordinary characters.
/// The tags are `<color=…>` up to `</color>`, `<b>` up to `</b>`, and `<br>`.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool literal);
