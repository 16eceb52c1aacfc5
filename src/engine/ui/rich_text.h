#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// One character of a text, or one inline sprite, with the style that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<int> sprite;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    bool struck = false;
};

/// Every kind of line end becomes '\n', and a byte that is not UTF-8 a question mark. A tag that is unknown,
/// closes nothing or names a sprite beyond `spriteCount` stays as text; one left open holds to the end.
std::vector<StyledCharacter> ParseRichText(std::string_view text, int spriteCount);

}  // namespace engine
