#include "engine/render/backend/mipmaps.h"

#include <vector>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

struct MipLevel {
    glm::ivec2 size;
    std::vector<Color32> pixels;
};

/// Sums of the channels of a few pixels, the colours weighted by alpha.
struct Sum {
    unsigned r = 0, g = 0, b = 0, a = 0;
    unsigned plainR = 0, plainG = 0, plainB = 0;

    void Add(Color32 pixel) {
        r += unsigned(pixel.r) * pixel.a;
        g += unsigned(pixel.g) * pixel.a;
        b += unsigned(pixel.b) * pixel.a;
        a += pixel.a;
        plainR += pixel.r;
        plainG += pixel.g;
        plainB += pixel.b;
    }

    Color32 Mean(unsigned count) const {
        const auto round = [](unsigned sum, unsigned over) { return std::uint8_t((sum + over / 2) / over); };
        // Where all is clear, the plain mean keeps the colour that a filter may still blend in at the edge.
        if (a == 0) return {round(plainR, count), round(plainG, count), round(plainB, count), 0};
        return {round(r, a), round(g, a), round(b, a), round(a, count)};
    }
};

/// The next smaller level: each side halved, rounding down but not below one, and each pixel the mean of
/// the two by two under it (an odd side's last row or column is left out).
MipLevel HalveLevel(glm::ivec2 size, std::span<const Color32> pixels) {
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    // Along a side of one, the same pixel is taken twice.
    const glm::ivec2 step = glm::min(size - 1, glm::ivec2(1));
    MipLevel level{half, std::vector<Color32>(std::size_t(half.x) * std::size_t(half.y))};
    for (int y = 0; y < half.y; ++y) {
        const std::size_t below = 2 * std::size_t(y) * std::size_t(size.x);
        const std::size_t above = below + std::size_t(step.y) * std::size_t(size.x);
        for (int x = 0; x < half.x; ++x) {
            const std::size_t left = 2 * std::size_t(x);
            const std::size_t right = left + std::size_t(step.x);
            Sum sum;
            for (const std::size_t row : {below, above}) {
                sum.Add(pixels[row + left]);
                sum.Add(pixels[row + right]);
            }
            level.pixels[std::size_t(y) * std::size_t(half.x) + std::size_t(x)] = sum.Mean(4);
        }
    }
    return level;
}

}  // namespace

void UploadMipmaps(glm::ivec2 size, std::span<const Color32> pixels) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    MipLevel level{size, {}};
    for (GLint depth = 1; level.size != glm::ivec2(1); ++depth) {
        level =
            HalveLevel(level.size, level.pixels.empty() ? pixels : std::span<const Color32>(level.pixels));
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

}  // namespace engine::gl
