#pragma once

#include <span>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine::gl {

/// How the renderer keeps the pixels of a colour texture.
enum class Storage {
    Plain,  ///< Four bytes a pixel.
    /// Blocks of four by four pixels in 16 bytes each (BC3): a quarter of the memory, for a slight loss in
    /// colour within each block. Its levels can only be filled whole.
    Blocks,
};

/// Whether the driver can keep textures in blocks. Asks the current context once.
bool BlocksAvailable();

/// Fills a level of the bound texture, a whole one, with pixels of a colour texture.
void FillLevel(GLint depth, glm::ivec2 size, std::span<const Color32> pixels, Storage storage);

/// Gives the bound texture every level below its first, made from the first's pixels (rows from the bottom
/// up, alpha straight): each a box filter of the one above, its colours weighted by alpha so that clear
/// pixels lend their colour to nothing. Made here rather than by the driver, which on a software renderer
/// compiles a drawing pipeline of its own for them on first use, and cannot make them of blocks.
void UploadMipmaps(glm::ivec2 size, std::span<const Color32> pixels, Storage storage);

}  // namespace engine::gl
