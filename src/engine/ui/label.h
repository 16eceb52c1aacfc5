#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

struct TextLayout;

/// Where text sits in its rectangle, as fractions of the spare room from the lower left.
namespace align {
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace align

/// What a label does with a line that is wider than its rectangle.
enum class TextFit {
    Overflow,
    Wrap,    ///< Breaks it at spaces and between Chinese characters.
    Shrink,  ///< Makes the whole text smaller.
};

/// UTF-8 text with the tags `<color=#RRGGBB>` (or `#RRGGBBAA`), `<b>`, `<i>`, `<u>`, `<s>` and `<sprite=N>`.
/// Anything else in angle brackets shows as it stands. The alpha of `color` fades the whole text.
class Label final : public Graphic {
public:
    Label() { blocksPointer = false; }

    std::string text;
    float fontSize = 48.0f;  ///< Canvas units to the em.
    bool bold = false;
    glm::vec2 alignment = align::kCentre;
    TextFit fit = TextFit::Overflow;

    float outlineWidth = 0.0f;  ///< In ems.
    float outlineDrop = 0.0f;   ///< Ems by which the outline reaches further down, like a shadow.
    Color outlineColor = colors::kBlack;

    std::vector<std::shared_ptr<Sprite>> inlineSprites;  ///< By their number in `<sprite=N>`.

    /// The room that the text takes as it is shown, in canvas units.
    glm::vec2 TextSize() const;

    void Paint(CanvasPainter& painter) const override;

private:
    const TextLayout& Layout() const;
    float ShownFontSize() const;

    mutable std::shared_ptr<const TextLayout> layout;
};

}  // namespace engine
