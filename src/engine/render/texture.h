#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/revision.h"

namespace engine {

struct Portrait;

/// A rectangle of whole pixels, from its bottom left one.
struct PixelArea {
    glm::ivec2 origin;
    glm::ivec2 size;
};

/// A picture in ordinary memory, usable without a window. Rows run from the bottom up, and alpha is straight.
/// Call `Upload` after editing a texture that has already been drawn.
class Texture {
public:
    enum class Filter {
        Nearest,
        Linear,
        Mipmapped,  ///< For surfaces that are seen from afar; the dearest to draw.
    };
    enum class Wrap { Clamp, Repeat };

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    /// When set, this is drawn in place of the pixels; see `RenderToTexture`.
    std::shared_ptr<const Portrait> portrait;

    /// Throws `std::invalid_argument` unless both sides are positive.
    Texture(int width, int height, Color fill = colors::kClear);

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    glm::ivec2 Size() const { return size; }

    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }
    /// Throws `std::invalid_argument` unless there is one for every pixel.
    void SetPixels(std::span<const Color32> newPixels);

    /// A place outside the picture is clamped or wrapped into it.
    Color GetPixel(int x, int y) const;
    /// A place outside the picture is ignored.
    void SetPixel(int x, int y, Color color);
    /// Blends the four pixels around a texture coordinate.
    Color Sample(glm::vec2 uv) const;

    /// Has the pixels, or those of one area, sent to the renderer before the texture is next drawn.
    void Upload();
    void Upload(PixelArea area);

    Revision GetRevision() const { return uploads.back().revision; }
    /// An area that holds everything uploaded after that revision.
    PixelArea ChangedSince(Revision revision) const;

    std::vector<std::uint8_t> EncodePng() const;
    /// Alpha is dropped. `quality` runs from 1 to 100.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;
    /// Writes a PNG file, making its folder if need be. Throws `std::runtime_error` when it cannot.
    void SavePng(const std::filesystem::path& file) const;
    /// Reads PNG or JPEG; empty for anything else.
    static std::optional<Texture> Decode(std::span<const std::uint8_t> bytes);

private:
    struct Change {
        Revision revision;
        PixelArea area;
    };

    glm::ivec2 size;
    std::vector<Color32> pixels;
    std::deque<Change> uploads;  ///< The latest few, oldest first.
};

}  // namespace engine
