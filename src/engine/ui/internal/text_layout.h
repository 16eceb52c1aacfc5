#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/rich_text.h"

namespace engine {

/// A text broken into lines. All lengths are ems.
struct TextLayout {
    static constexpr float kLineHeight = 1.25f;
    /// How far the middle of a line is above its baseline; capitals and Chinese both centre about there.
    static constexpr float kMiddle = 0.34f;
    static constexpr float kSpriteSize = 1.2f;

    struct Request {
        std::string text;
        bool bold = false;
        int spriteCount = 0;
        std::optional<float> wrapWidth;

        bool operator==(const Request&) const = default;
    };

    struct Character : StyledCharacter {
        float advance = 0.0f;
    };

    struct Line {
        std::vector<Character> characters;
        float width = 0.0f;
    };

    explicit TextLayout(Request wanted);

    Request request;
    std::vector<Line> lines;
    glm::vec2 size;
};

}  // namespace engine
