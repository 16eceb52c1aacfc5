/*
 * Converts between a texture's byte pixels and a float copy of them. Both keep the same index
 * order, so an index into one names the same pixel in the other.
 */
#include "modules/painting/texels.h"

#include <algorithm>

std::vector<engine::Color> ColorsOf(const engine::Texture& texture) {
    std::vector<engine::Color> colors(texture.Pixels().size());
    std::ranges::transform(texture.Pixels(), colors.begin(), &engine::Color32::ToColor);
    return colors;
}

void UploadColors(std::span<const engine::Color> colors, engine::Texture& texture, engine::PixelArea area) {
    for (int y = area.origin.y; y < area.origin.y + area.size.y; ++y) {
        // Both sides use the texture's own row width: at width 10, an area from (2, 3) starts at
        // 32.
        const int first = area.origin.x + y * texture.Width();
        std::ranges::transform(colors.subspan(first, area.size.x), texture.Pixels().begin() + first,
                               [](engine::Color color) { return engine::Color32::From(color); });
    }
    texture.Upload(area);
}

void UploadColors(std::span<const engine::Color> colors, engine::Texture& texture) {
    UploadColors(colors, texture, {{0, 0}, texture.Size()});
}
