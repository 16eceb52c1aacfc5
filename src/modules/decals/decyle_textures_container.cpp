/*
 * Numbers the groups of a grid row by row, and adds at most one entry per texture, matched by
 * pointer.
 */
#include "modules/decals/decyle_textures_container.h"

#include <algorithm>

int DecyleTextureInfo::GroupIndexAt(glm::ivec2 cell) const {
    // With 105 pixels in 20 groups of 5, pixel 104 falls in cell 20, which counts as column 19.
    const int column = std::min(cell.x, numberOfHorizontalPixelGroup - 1);
    const int row = std::min(cell.y, numberOfVerticalPixelGroup - 1);
    return column + numberOfHorizontalPixelGroup * row;
}

void DecyleTexturesContainer::AddDecyleTextureInfo(
    const std::shared_ptr<const engine::Texture>& originalTexture, DecyleTextureInfo info,
    bool IsOverrideAllow) {
    // A replacement keeps the entry's index.
    const auto known = std::ranges::find(decyleTextureInfo, originalTexture, &DecyleTextureInfo::texture2D);
    if (known == decyleTextureInfo.end()) {
        decyleTextureInfo.push_back(std::move(info));
    } else if (IsOverrideAllow) {
        *known = std::move(info);
    }
}
