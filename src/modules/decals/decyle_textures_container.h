#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Texture;
}

struct PixelInfo {
    float colorSaturation = 0.0f;  ///< From 0 for the mark's own colour to 1 for its lightest shade.
    glm::ivec2 pixelPosition;
};

/// The pixels that one mark colours.
struct PixelGroupInfo {
    int numberOfPixelsInThisGroup = 0;
    glm::ivec2 pixelGroupPosition;  ///< The centre pixel.
    std::vector<PixelInfo> pixelInfo;

    void CountTheNumberOfPixelInThisGroup() { numberOfPixelsInThisGroup = int(pixelInfo.size()); }
};

/// A texture, cut into a grid of pixel groups.
struct DecyleTextureInfo {
    std::shared_ptr<const engine::Texture> texture2D;
    std::vector<PixelGroupInfo> pixelGroupInfo;  ///< Row by row, from the bottom left.
    int numberOfVerticalPixelGroup = 0;
    int numberOfHorizontalPixelGroup = 0;
    int numberOfPixelGroupInfo = 0;

    /// A column or row past the end means the last.
    int GroupIndexAt(glm::ivec2 cell) const;
};

/// The asset that keeps cut textures. Painting names one by its place in the list.
struct DecyleTexturesContainer {
    std::vector<DecyleTextureInfo> decyleTextureInfo;

    /// An entry that the texture has already is replaced only if that is allowed.
    void AddDecyleTextureInfo(const std::shared_ptr<const engine::Texture>& originalTexture,
                              DecyleTextureInfo info, bool IsOverrideAllow);
};
