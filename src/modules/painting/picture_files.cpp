/*
 * Writes textures as JPEG files into the data folder, and keeps a running count in the
 * preferences. Both ways of saving share the name check and the error handling of
 * PaintingUtility::SaveTexture, but only TextureLoadSaveUtility adds to the count.
 */
#include "modules/painting/picture_files.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace texture_painting {

bool PaintingUtility::SaveTexture(const engine::Texture& texture2D, std::string_view name) {
    using namespace std::string_view_literals;
    // A null character would end the path early, at a file that is no picture.
    if (name.find_first_of("/\\\0"sv) != std::string_view::npos) {
        engine::log::Error("A picture cannot be saved as '{}': that is not a plain name", name);
        return false;
    }
    return engine::log::Guard("Saving a picture", [&] {
        const std::vector<std::uint8_t> jpeg = texture2D.EncodeJpeg();
        engine::WriteFile(engine::DataFolder() / fmt::format("{}.jpg", name),
                          std::string(jpeg.begin(), jpeg.end()));
    });
}

// The count is stored only after the file has been written. Saving twice under one name counts
// twice.
bool TextureLoadSaveUtility::SaveTexture(const engine::Texture& texture2D, std::string_view name) {
    if (!PaintingUtility::SaveTexture(texture2D, name)) return false;
    engine::Prefs().SetInt(TEXTURE_LOAD_SAVE_ID, GetNumberOfTexture());
    return true;
}

int TextureLoadSaveUtility::GetNumberOfTexture() {
    // The sum is formed as a double, because adding 1 to the largest int would overflow.
    return engine::TruncateToInt(double(engine::Prefs().GetInt(TEXTURE_LOAD_SAVE_ID)) + 1);
}

}  // namespace texture_painting
