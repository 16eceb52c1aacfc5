#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine::gl {

/// One level of a texture's mipmaps, rows from the bottom up and alpha straight.
struct MipLevel {
    glm::ivec2 size;
    std::vector<Color32> pixels;
};

/// The next smaller level: each side halved, rounding down but not below one, and each pixel the mean of
/// the two by two under it (an odd side's last row or column is left out). The colours are weighted by their
/// alpha, so that clear pixels lend their colour to nothing.
MipLevel HalveLevel(glm::ivec2 size, std::span<const Color32> pixels);

/// Gives the bound texture every level below its first, made from the first's pixels. Made here rather than
/// by the driver, which on a software renderer compiles a drawing pipeline of its own for them on first use.
void UploadMipmaps(glm::ivec2 size, std::span<const Color32> pixels);

}  // namespace engine::gl
