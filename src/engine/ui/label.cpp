/*
 * Lays out a label's text and paints it. Layout keeps the lines in ems, ShownFontSize gives the
 * scale to canvas units, and the Typesetter walks the characters with one pass method at a time.
 * The whole outline is painted before any face, so no character's outline covers its neighbour.
 */
#include "engine/ui/label.h"

#include "engine/ui/internal/canvas_painter.h"
#include "engine/ui/internal/glyph_atlas.h"
#include "engine/ui/internal/text_layout.h"

namespace engine {
namespace {

// In ems.
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineHeight = -0.17f;
constexpr float kRuleThickness = 0.07f;

/// Paints a label's characters at one size.
class Typesetter {
public:
    using Character = TextLayout::Character;
    using Pass = void (Typesetter::*)(const Character&, glm::vec2 pen);

    // Holds references only, so the label, the layout and the painter must outlive it. Positions
    // scale with em, while emSize picks the glyph size to fetch from the atlas for the pixels that
    // em covers.
    Typesetter(const Label& label, const TextLayout& layout, float em, CanvasPainter& painter)
        : label(label),
          layout(layout),
          em(em),
          emSize(GlyphAtlas::EmSizeFor(em * painter.PixelsPerUnit())),
          painter(painter) {}

    void Run(Pass pass) {
        const Rect area = label.GetWidget().LocalRect();
        const float height = layout.size.y * em;
        // In an area from 0 to 100 with text 60 high and alignment.y 0.5, the top is 40 * 0.5 + 60
        // = 80. Text taller than the area makes the spare room negative, and centred text then
        // sticks out equally at both ends.
        const float top = area.min.y + (area.Size().y - height) * label.alignment.y + height;
        // The first baseline lies 0.625 + 0.34 = 0.965 em below the top, which puts the middle of
        // the characters at the middle of the line.
        glm::vec2 pen(0.0f, top - (TextLayout::kLineHeight * 0.5f + TextLayout::kMiddle) * em);
        for (const TextLayout::Line& line : layout.lines) {
            // Each line is aligned by its own width, not by that of the widest.
            pen.x = area.min.x + (area.Size().x - line.width * em) * label.alignment.x;
            for (const Character& character : line.characters) {
                (this->*pass)(character, pen);
                pen.x += character.advance * em;
            }
            pen.y -= TextLayout::kLineHeight * em;
        }
    }

    void PaintOutline(const Character& character, glm::vec2 pen) {
        if (character.sprite) return;
        // The outline lies under the whole face, so it fades faster in order not to darken it.
        const float opacity = ColorOf(character).a;
        // At an opacity of 0.5 the outline keeps only 0.25 of its own alpha.
        const Color color = label.outlineColor.WithAlpha(label.outlineColor.a * opacity * opacity);
        // The atlas is asked for outlines in pixels of the fetched glyph, so ems are multiplied by
        // emSize and not by em.
        const auto pixels = float(emSize);
        PaintGlyph(character, pen, color, label.outlineWidth * pixels,
                   RoundToInt(label.outlineDrop * pixels));
    }

    void PaintFace(const Character& character, glm::vec2 pen) {
        if (character.sprite) return PaintSprite(character, pen);
        PaintGlyph(character, pen, ColorOf(character), 0.0f, 0);
        if (character.underlined) PaintRule(character, pen, kUnderlineHeight);
        if (character.struck) PaintRule(character, pen, TextLayout::kMiddle);
    }

private:
    Color ColorOf(const Character& character) const {
        // A tag's colour replaces the label's but still fades with it: alphas of 0.5 and 0.5 give
        // 0.25.
        return character.color ? character.color->WithAlpha(character.color->a * label.color.a) : label.color;
    }

    void PaintGlyph(const Character& character, glm::vec2 pen, Color color, float outline, int drop) {
        const auto& glyph = painter.Glyphs().Get({character.code, emSize, character.bold, outline, drop});
        // Nothing is drawn for a glyph without a page, yet Run still moves the pen by its advance.
        if (!glyph.page) return;
        const auto corner = [&](glm::vec2 fraction) {
            glm::vec2 at = glm::mix(glyph.area.min, glyph.area.max, fraction);
            // Slants about the middle height, not the baseline, so the top leans right and the
            // foot left, and the character stays centred in its place.
            if (character.italic) at.x += (at.y - TextLayout::kMiddle) * kItalicSlant;
            return CanvasPainter::Corner{pen + at * em, glm::mix(glyph.uv.min, glyph.uv.max, fraction)};
        };
        // The corners go round the edge, as a fan needs; in another order its triangles would
        // cross.
        const CanvasPainter::Corner corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}),
                                                 corner({1, 0})};
        painter.AddFan(corners, glyph.page, color);
    }

    void PaintRule(const Character& character, glm::vec2 pen, float height) {
        // Centred on the given height and as wide as the advance, so the rules of neighbouring
        // characters join into one line.
        const glm::vec2 start = pen + glm::vec2(0.0f, height - kRuleThickness * 0.5f) * em;
        painter.AddQuad({start, start + glm::vec2(character.advance, kRuleThickness) * em},
                        CanvasPainter::kWholeTexture, nullptr, ColorOf(character));
    }

    void PaintSprite(const Character& character, glm::vec2 pen) {
        // The index is in range because Layout passes the number of inlineSprites to the parser,
        // which leaves tags with higher numbers as text.
        const std::shared_ptr<Sprite>& sprite = label.inlineSprites[*character.sprite];
        if (!sprite) return;
        const glm::vec2 start =
            pen + glm::vec2(0.0f, TextLayout::kMiddle - TextLayout::kSpriteSize * 0.5f) * em;
        // White leaves the picture its own colours; only the text's alpha applies.
        painter.AddQuad({start, start + TextLayout::kSpriteSize * em}, CanvasPainter::kWholeTexture,
                        sprite->GetTexture(), colors::kWhite.WithAlpha(ColorOf(character).a));
    }

    const Label& label;
    const TextLayout& layout;
    float em;  ///< Canvas units.
    int emSize;
    CanvasPainter& painter;
};

}  // namespace

glm::vec2 Label::TextSize() const {
    return Layout().size * ShownFontSize();
}

void Label::Paint(CanvasPainter& painter) const {
    const float em = ShownFontSize();
    Typesetter typesetter(*this, Layout(), em, painter);
    if (outlineWidth > 0.0f) typesetter.Run(&Typesetter::PaintOutline);
    typesetter.Run(&Typesetter::PaintFace);
}

const TextLayout& Label::Layout() const {
    TextLayout::Request request{text, bold, static_cast<int>(inlineSprites.size())};
    // Turns canvas units into ems: a widget 480 wide at a fontSize of 48 wraps at 10.
    if (fit == TextFit::Wrap) request.wrapWidth = GetWidget().Size().x / fontSize;
    // Colour, alignment and outline are not part of the request, so changing them keeps the
    // layout. A new layout replaces the old one, and references returned earlier must not be used
    // after that.
    if (!layout || layout->request != request) layout = std::make_shared<TextLayout>(std::move(request));
    return *layout;
}

float Label::ShownFontSize() const {
    // Also keeps text without width from causing a division by zero below.
    if (fit != TextFit::Shrink || Layout().size.x <= 0.0f) return fontSize;
    // Text 10 ems wide in a widget of 240 shows at 24. The upper bound means that text is never
    // enlarged, and the height plays no part.
    return Clamp(GetWidget().Size().x / Layout().size.x, 0.0f, fontSize);
}

}  // namespace engine
