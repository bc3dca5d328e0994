#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// The characters that a text shows. With `literal`, tags are ordinary characters.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool literal);
