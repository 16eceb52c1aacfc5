#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One way to draw one character. Lengths are pixels.
struct GlyphShape {
    char32_t code = 0;
    int emSize = 0;
    bool bold = false;
    float outline = 0.0f;  ///< By which it is grown all round.
    int drop = 0;          ///< By which it is smeared downward.

    // A false alarm of clang-tidy in the defaulted comparison.
    auto operator<=>(const GlyphShape&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct GlyphBitmap {
    glm::ivec2 origin;  ///< Of the lower left pixel, from the pen on the baseline.
    glm::ivec2 size;
    std::vector<std::uint8_t> coverage;  ///< Rows from the bottom up.
};

/// A typeface. A character that it lacks logs an error, once, and shows as its placeholder.
class Font {
public:
    /// From here on, characters are Chinese or like it: dense, and each a word of its own.
    static constexpr char32_t kFirstIdeographic = 0x2E80;

    /// Throws `std::runtime_error` when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// The interface's font, opened on first use.
    static Font& Default();
    /// Where that font is installed. Throws `std::runtime_error`, with advice, when it is not.
    static std::filesystem::path FindDefaultFile();

    /// Ems that the pen moves on.
    float Advance(char32_t code, bool bold);
    GlyphBitmap Rasterize(const GlyphShape& shape);

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace engine
