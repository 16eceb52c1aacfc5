/*
 * Paints layered figures into a texture, one row of pixels at a time. A row starts clear, takes
 * the coats from bottom to top, and is then converted and copied into the texture. How much paint
 * a pixel gets follows from its distance to the coat's figure.
 */
#include "content/ui/artwork.h"

#include <span>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace content {
namespace {

// Mixes colours whose channels are not multiplied by alpha. Half-covering white over opaque black
// gives alpha 1 and a mix of 0.5. The early return also avoids dividing by zero when both are
// clear.
engine::Color Over(engine::Color under, engine::Color paint, float coverage) {
    const float added = paint.a * coverage;
    if (added <= 0.0f) return under;
    const float alpha = added + under.a * (1.0f - added);
    return engine::LerpUnclamped(under, paint, added / alpha).WithAlpha(alpha);
}

float Thickness(const Coat& coat, glm::vec2 point) {
    return coat.fadeRadius > 0.0f ? 1.0f - glm::smoothstep(0.0f, coat.fadeRadius, glm::length(point)) : 1.0f;
}

/// Far from the figure's edge, one distance settles a whole run of pixels.
void PaintRow(std::span<engine::Color> row, const Coat& coat, glm::vec2 start, float pixelSize) {
    // The fading band is at least 1.5 pixels wide, so an edge without blur is still smooth.
    const float halfEdge = std::max(coat.blur, 1.5f * pixelSize) * 0.5f;
    const auto pointAt = [&](std::size_t x) { return start + glm::vec2(float(x) * pixelSize, 0.0f); };
    for (std::size_t x = 0; x < row.size();) {
        const float distance = coat.figure(pointAt(x));
        const float coverage = 1.0f - glm::smoothstep(-halfEdge, halfEdge, distance);
        // At distance 10, with a half edge of 0.75 and pixels of 0.5, the next 19 pixels share one
        // coverage. This relies on figures that never overstate their distance.
        const auto run = 1 + std::size_t(std::max(std::abs(distance) - halfEdge, 0.0f) / pixelSize);
        for (const std::size_t end = std::min(x + run, row.size()); x < end; ++x) {
            row[x] = Over(row[x], coat.color, coverage * Thickness(coat, pointAt(x)));
        }
    }
}

}  // namespace

// Needs at least one coat, whose colour fills the clear pixels.
std::shared_ptr<engine::Texture> PaintArtwork(const Artwork& artwork, float side, int pixelsPerSide) {
    auto texture = std::make_shared<engine::Texture>(pixelsPerSide, pixelsPerSide);
    texture->filter = engine::Texture::Filter::Mipmapped;
    const float pixelSize = side / float(pixelsPerSide);
    // Clear pixels take the bottom coat's colour, because filtering blends them into the edge.
    const engine::Color clear = artwork.front().color.WithAlpha(0.0f);

    std::vector<engine::Color> row;
    for (int y = 0; y < pixelsPerSide; ++y) {
        row.assign(pixelsPerSide, clear);
        // Samples lie at pixel centres, and row 0 has the lowest y.
        const glm::vec2 start = (glm::vec2(0, y) + 0.5f) * pixelSize - side * 0.5f;
        for (const Coat& coat : artwork) PaintRow(row, coat, start, pixelSize);
        std::ranges::transform(row, texture->Pixels().begin() + y * pixelsPerSide, engine::Color32::From);
    }
    return texture;
}

}  // namespace content
