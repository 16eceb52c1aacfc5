#include "engine/render/backend/mipmaps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <GLES2/gl2ext.h>
#include <stb_dxt.h>

namespace engine::gl {
namespace {

constexpr int kBlockSide = 4;
constexpr std::size_t kBlockBytes = 16;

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

/// Packs pixels (rows from the bottom up) into blocks, row by row of blocks from the bottom up, as OpenGL
/// reads them. Where a side is no multiple of four, the last block repeats its last row or column.
std::vector<std::uint8_t> PackBlocks(glm::ivec2 size, std::span<const Color32> pixels) {
    const glm::ivec2 blocks = (size + kBlockSide - 1) / kBlockSide;
    std::vector<std::uint8_t> packed(std::size_t(blocks.x) * std::size_t(blocks.y) * kBlockBytes);
    std::array<Color32, kBlockSide * kBlockSide> block{};
    auto* out = packed.data();
    for (int by = 0; by < blocks.y; ++by) {
        for (int bx = 0; bx < blocks.x; ++bx, out += kBlockBytes) {
            for (int y = 0; y < kBlockSide; ++y) {
                const int row = std::min(by * kBlockSide + y, size.y - 1);
                for (int x = 0; x < kBlockSide; ++x) {
                    const int column = std::min(bx * kBlockSide + x, size.x - 1);
                    block[std::size_t(y) * kBlockSide + std::size_t(x)] =
                        pixels[std::size_t(row) * std::size_t(size.x) + std::size_t(column)];
                }
            }
            static_assert(sizeof(Color32) == 4);
            stb_compress_dxt_block(out, reinterpret_cast<const unsigned char*>(block.data()), 1,
                                   STB_DXT_HIGHQUAL);
        }
    }
    return packed;
}

}  // namespace

bool BlocksAvailable() {
    static const bool available = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
            if (name && std::string_view(name) == "GL_EXT_texture_compression_s3tc") return true;
        }
        return false;
    }();
    return available;
}

void FillLevel(GLint depth, glm::ivec2 size, std::span<const Color32> pixels, Storage storage) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (storage == Storage::Plain) {
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        return;
    }
    const std::vector<std::uint8_t> packed = PackBlocks(size, pixels);
    glCompressedTexImage2D(GL_TEXTURE_2D, depth, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, size.x, size.y, 0,
                           GLsizei(packed.size()), packed.data());
}

void UploadMipmaps(glm::ivec2 size, std::span<const Color32> pixels, Storage storage) {
    MipLevel level{size, {}};
    for (GLint depth = 1; level.size != glm::ivec2(1); ++depth) {
        level =
            HalveLevel(level.size, level.pixels.empty() ? pixels : std::span<const Color32>(level.pixels));
        FillLevel(depth, level.size, level.pixels, storage);
    }
}

}  // namespace engine::gl
