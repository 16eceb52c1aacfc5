#pragma once

#include <string_view>

namespace engine {
class Texture;
}

namespace texture_painting {

namespace PaintingUtility {

/// Writes `name`.jpg in the data folder, over any file of that name, and tells whether it did. A failure is
/// logged, and so is a name with a path separator, which is refused.
bool SaveTexture(const engine::Texture& texture2D, std::string_view name);

}  // namespace PaintingUtility

namespace TextureLoadSaveUtility {

inline constexpr std::string_view TEXTURE_LOAD_SAVE_ID = "TEXTURE_LOAD_SAVE_ID";

/// Saves in the same way, and counts the picture if that worked.
bool SaveTexture(const engine::Texture& texture2D, std::string_view name);
/// The number that the next picture would carry, from 1.
int GetNumberOfTexture();

}  // namespace TextureLoadSaveUtility
}  // namespace texture_painting
