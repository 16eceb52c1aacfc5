#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

enum class TexChannel { R, G, B, A };

/// Masks and set operations over square pictures, stored row by row. A negative side `N` is worked out from
/// the number of entries. A place outside the picture means the nearest texel.
namespace PixelExtender {

using Pixels = std::span<const engine::Color>;
using Mask = std::vector<bool>;

/// Where the channel reaches the threshold.
Mask MapChannelActivity(Pixels colors, TexChannel channel, float validAlphaThreshold);
int CountActivePixels(const Mask& map);

bool IsPixelMaskIndexSolid(const Mask& mask, glm::vec2 texCoord, int N = -1);
bool IsPixelMaskIndexSolid(const Mask& mask, int r, int c, int N = -1);
/// Whether the texel is more than half opaque.
bool IsPixelSolid(Pixels pixels, glm::vec2 texCoord, int N = -1);
bool IsPixelSolid(Pixels pixels, int r, int c, int N = -1);

// A texel is in a picture when its alpha reaches the threshold. The results take their colours from the first
// picture where they can, and are transparent black elsewhere. Pictures of unlike sizes throw.
std::vector<engine::Color> CalcPixelSubstraction(Pixels full, Pixels inner, float validAlphaThreshold);
std::vector<engine::Color> CalcPixelUnion(Pixels first, Pixels second, float validAlphaThreshold);
std::vector<engine::Color> CalcPixelIntersect(Pixels first, Pixels second, float validAlphaThreshold);

/// `tolleranace` is in steps of 1/255 for each channel. Alpha is ignored.
bool IsEquivalentTo(engine::Color c1, engine::Color c2, float tolleranace);
/// In the order of their first appearance.
std::vector<engine::Color> ExtractUniqueColors(Pixels pixels, float alphaIgnoreThreshold, float tolleranace);

/// For each texel: 0 outside the target, 1 on its edge unless it is locked there, and otherwise 2.
std::vector<int> MapPixelExpositionLevels(Pixels target, Pixels locked, float checkThreshold);

inline glm::vec3 ToVector3(engine::Color c) {
    return {c.r, c.g, c.b};
}

inline engine::Color ToPixel(glm::vec3 v, float alpha) {
    return {v.x, v.y, v.z, alpha};
}

}  // namespace PixelExtender
