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
///
/// The renderer keeps a copy of every texture that it draws, in the same format, and an ordinary texture
/// keeps its pixels here as well, to be read and changed. Three kinds keep fewer: a fixed one (see `Fix`) and
/// a written one (see `KeepWritingOnly`) let them go once the renderer has its copy, and one that shows a
/// portrait never holds any. The renderer may keep a portrait's copy in a quarter of the memory, at a slight
/// loss of colour.
class Texture {
public:
    /// How each pixel is kept, here and in the renderer.
    enum class Format {
        Color,     ///< Four bytes: red, green, blue and alpha.
        Coverage,  ///< One byte: white of that opacity, as for glyphs; a quarter of the memory.
    };
    enum class Filter {
        Nearest,
        Linear,
        Mipmapped,  ///< For surfaces that are seen from afar; the dearest to draw.
    };
    enum class Wrap { Clamp, Repeat };

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    /// Throws `std::invalid_argument` unless both sides are positive. A coverage texture keeps only the
    /// fill's alpha.
    Texture(int width, int height, Color fill = colors::kClear, Format format = Format::Color);
    /// Shows the portrait, rendered when it is first drawn; see `RenderToTexture`. It holds no pixels, so
    /// reading or writing them throws `std::logic_error`. Throws `std::invalid_argument` for a null portrait.
    Texture(glm::ivec2 size, std::shared_ptr<const Portrait> portrait);
    /// The copy is an ordinary texture, even of a fixed one. Throws `std::logic_error` when the pixels have
    /// gone to the renderer.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    ~Texture() = default;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    glm::ivec2 Size() const { return size; }
    Format GetFormat() const { return format; }
    /// Null unless the texture shows a portrait.
    const std::shared_ptr<const Portrait>& GetPortrait() const { return portrait; }

    /// Promises that the pixels will not change again, so that they can go once the renderer has its copy.
    /// From then on, changing them throws `std::logic_error`, and so does reading them after the texture
    /// has been drawn. Without a window they stay.
    void Fix() { fixed = true; }
    bool IsFixed() const { return fixed; }
    /// Promises that the opacities of this coverage texture will change only through `Write`, and will not
    /// be read once it has been drawn, so that they can go as a fixed texture's do. Throws
    /// `std::logic_error` for a colour texture.
    void KeepWritingOnly();
    /// Sets the opacities of one area, row by row from its bottom, and has them sent to the renderer before
    /// the texture is next drawn. Throws `std::logic_error` for a colour texture, and for one fixed by
    /// `Fix`, and `std::invalid_argument` unless the area lies in the picture and the opacities fill it.
    void Write(PixelArea area, std::span<const std::uint8_t> opacities);
    /// False for a portrait's texture, and for a fixed one that has been drawn.
    bool HoldsPixels() const { return !portrait && !given; }

    /// The pixels of a colour texture. Each of the following throws `std::logic_error` where the texture
    /// holds no pixels, and those that change them where it is fixed.
    std::span<Color32> Pixels();
    std::span<const Color32> Pixels() const;
    /// The opacities of a coverage texture. Throws `std::logic_error` for any other.
    std::span<std::uint8_t> Coverage();
    std::span<const std::uint8_t> Coverage() const;
    /// Throws `std::invalid_argument` unless there is one for every pixel.
    void SetPixels(std::span<const Color32> newPixels);

    /// These work in either format.
    /// A place outside the picture is clamped or wrapped into it.
    Color GetPixel(int x, int y) const;
    /// A place outside the picture is ignored. A coverage texture keeps only the alpha.
    void SetPixel(int x, int y, Color color);
    /// Blends the four pixels around a texture coordinate.
    Color Sample(glm::vec2 uv) const;

    /// Has the pixels, or those of one area, sent to the renderer before the texture is next drawn. Throws
    /// `std::logic_error` for a fixed texture, which is sent once.
    void Upload();
    void Upload(PixelArea area);

    Revision GetRevision() const { return uploads.back().revision; }
    /// An area that holds everything uploaded after that revision.
    PixelArea ChangedSince(Revision revision) const;

    /// These encode a colour texture, and throw `std::logic_error` for any other.
    std::vector<std::uint8_t> EncodePng() const;
    /// Alpha is dropped. `quality` runs from 1 to 100.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;
    /// Writes a PNG file, making its folder if need be. Throws `std::runtime_error` when it cannot.
    void SavePng(const std::filesystem::path& file) const;
    /// Reads PNG or JPEG into a colour texture; empty for anything else.
    static std::optional<Texture> Decode(std::span<const std::uint8_t> bytes);

private:
    friend class GpuAssets;

    struct Change {
        Revision revision;
        PixelArea area;
    };
    /// What was written after the pixels had gone.
    struct Written {
        PixelArea area;
        std::vector<std::uint8_t> opacities;
    };

    void CheckReading(Format wanted) const;
    void CheckChanging(Format wanted) const;
    /// Called by the renderer once its copy is complete.
    void LetFixedPixelsGo() const;
    /// Records the change of an area as the next revision.
    void NoteChange(PixelArea area);
    /// For the renderer, whose copy then holds them: what was written since it last took them.
    std::vector<Written> TakeWritten() const;

    glm::ivec2 size;
    Format format = Format::Color;
    std::shared_ptr<const Portrait> portrait;
    bool fixed = false;
    bool writtenOnly = false;
    // Mutable so that the renderer, which sees textures as constant, can let a fixed texture's pixels go.
    mutable bool given = false;
    mutable std::vector<Color32> pixels;         ///< Empty unless this is a colour texture.
    mutable std::vector<std::uint8_t> coverage;  ///< Empty unless this is a coverage texture.
    std::deque<Change> uploads;                  ///< The latest few, oldest first.
    mutable std::vector<Written> unsent;         ///< Oldest first.
};

}  // namespace engine
