/*
 * Turns colour textures into PNG or JPEG bytes and back with the stb libraries. The row order is
 * reversed on the way in and out, and both ways use four channels to match the four bytes of a
 * `Color32`. Encoding goes through the checked `Pixels`, so it throws for a texture that holds no
 * colour pixels.
 */
#include <climits>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kChannels = 4;

/// Files run from the top down, and textures from the bottom up.
std::vector<Color32> Flipped(std::span<const Color32> pixels, int width) {
    std::vector<Color32> flipped;
    flipped.reserve(pixels.size());
    // `row` is the end of the row being copied, so rows A, B, C come out as C, B, A. The number of
    // pixels must be a multiple of `width`, or the loop would step past the beginning.
    for (auto row = pixels.end(); row != pixels.begin(); row -= width) {
        flipped.insert(flipped.end(), row - width, row);
    }
    return flipped;
}

void AppendBytes(void* bytes, void* data, int count) {
    // The encoder may deliver its output in several pieces, so each is added to the end.
    auto& to = *static_cast<Bytes*>(bytes);
    const auto* from = static_cast<const std::uint8_t*>(data);
    to.insert(to.end(), from, from + count);
}

bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    // stb reads other formats too; this test keeps them out.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.starts_with("\x89PNG") || text.starts_with("\xFF\xD8");
}

}  // namespace

Bytes Texture::EncodePng() const {
    Bytes bytes;
    // The flipped copy is a temporary that lives until the call returns. A stride of 0 means rows
    // without gaps.
    stbi_write_png_to_func(AppendBytes, &bytes, size.x, size.y, kChannels, Flipped(Pixels(), size.x).data(),
                           0);
    return bytes;
}

Bytes Texture::EncodeJpeg(int quality) const {
    Bytes bytes;
    stbi_write_jpg_to_func(AppendBytes, &bytes, size.x, size.y, kChannels, Flipped(Pixels(), size.x).data(),
                           quality);
    return bytes;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;  // The write reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);

    // Encoded before the file is opened, so that a texture that cannot be encoded leaves an
    // existing file alone.
    const Bytes bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes what is buffered, so the test below also catches a failure there.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

std::optional<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an `int`.
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;

    int width = 0;
    int height = 0;
    const std::unique_ptr<void, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded || width <= 0 || height <= 0) return std::nullopt;

    Texture texture(width, height);
    // The constructor has already logged the whole picture as changed, so no `Upload` is needed.
    texture.pixels = Flipped({static_cast<const Color32*>(decoded.get()), texture.pixels.size()}, width);
    return texture;
}

}  // namespace engine
