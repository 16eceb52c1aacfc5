#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine::gl {

/// Gives the bound texture every level below its first, made from the first's pixels (rows from the bottom
/// up, alpha straight): each a box filter of the one above, its colours weighted by alpha so that clear
/// pixels lend their colour to nothing. Made here rather than by the driver, which on a software renderer
/// compiles a drawing pipeline of its own for them on first use.
void UploadMipmaps(glm::ivec2 size, std::span<const Color32> pixels);

}  // namespace engine::gl
