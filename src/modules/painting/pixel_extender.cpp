/*
 * Answers questions about square pictures held as flat rows of colours: which texels are solid,
 * how two pictures combine, which colours occur and which texels lie on an edge. Lookups by
 * coordinate become a row and a column, and EntryAt clamps these to the picture before any entry
 * is read. The set operations share Combine, which insists on equal sizes, and the edge search
 * builds on the channel mask and its clamped lookup.
 */
#include "modules/painting/pixel_extender.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/maths.h"

namespace PixelExtender {
namespace {

using engine::Color;
using engine::colors::kClear;

constexpr float kSolidAlpha = 0.5f;

enum Exposition { kAbsent, kExposed, kCovered };

// Sixteen entries give a side of 4. A given side of 0 is kept, since only a negative one asks for
// the root.
int SideOf(std::size_t entries, int given = -1) {
    return given >= 0 ? given : engine::RoundToInt(std::sqrt(double(entries)));
}

/// It can lie past the end of a picture that is not square.
std::size_t EntryAt(int row, int column, int side) {
    // An empty picture has side 0, and without the max the upper bound of the clamp would be -1,
    // below its lower bound, which std::clamp does not allow. On a side of 4, row -1 and column 5
    // become row 0 and column 3, so entry 3.
    const int last = std::max(side - 1, 0);
    return std::clamp(column, 0, last) + std::size_t(std::clamp(row, 0, last)) * side;
}

// A coordinate of 0.5 on a side of 4 gives 2. A coordinate of 1 gives the side itself, one past
// the last texel, and relies on the clamp in EntryAt.
int NearestTexel(float coordinate, int side) {
    return engine::RoundToInt(coordinate * float(side));
}

bool Reaches(Color color, TexChannel channel, float threshold) {
    switch (channel) {
        case TexChannel::R: return color.r >= threshold;
        case TexChannel::G: return color.g >= threshold;
        case TexChannel::B: return color.b >= threshold;
        case TexChannel::A: return color.a >= threshold;
    }
    return false;
}

void RequireOneSize(Pixels first, Pixels second) {
    if (first.size() != second.size()) throw std::invalid_argument("The pictures differ in size");
}

template <class Rule>
std::vector<Color> Combine(Pixels first, Pixels second, Rule rule) {
    // Without this check the transform would stop at the end of the shorter picture and leave the
    // rest of the result unset by the rule.
    RequireOneSize(first, second);
    std::vector<Color> combined(first.size());
    std::ranges::transform(first, second, combined.begin(), rule);
    return combined;
}

}  // namespace

Mask MapChannelActivity(Pixels colors, TexChannel channel, float validAlphaThreshold) {
    Mask map;
    map.reserve(colors.size());
    for (const Color color : colors) map.push_back(Reaches(color, channel, validAlphaThreshold));
    return map;
}

int CountActivePixels(const Mask& map) {
    return static_cast<int>(std::ranges::count(map, true));
}

bool IsPixelMaskIndexSolid(const Mask& mask, glm::vec2 texCoord, int N) {
    const int side = SideOf(mask.size(), N);
    // The vertical coordinate picks the row, so y is passed before x.
    return IsPixelMaskIndexSolid(mask, NearestTexel(texCoord.y, side), NearestTexel(texCoord.x, side), side);
}

bool IsPixelMaskIndexSolid(const Mask& mask, int r, int c, int N) {
    const std::size_t entry = EntryAt(r, c, SideOf(mask.size(), N));
    return entry < mask.size() && mask[entry];
}

bool IsPixelSolid(Pixels pixels, glm::vec2 texCoord, int N) {
    const int side = SideOf(pixels.size(), N);
    return IsPixelSolid(pixels, NearestTexel(texCoord.y, side), NearestTexel(texCoord.x, side), side);
}

bool IsPixelSolid(Pixels pixels, int r, int c, int N) {
    const std::size_t entry = EntryAt(r, c, SideOf(pixels.size(), N));
    // Exactly half opaque is not solid here, whereas the masks and set operations include their
    // threshold.
    return entry < pixels.size() && pixels[entry].a > kSolidAlpha;
}

std::vector<Color> CalcPixelSubstraction(Pixels full, Pixels inner, float validAlphaThreshold) {
    return Combine(full, inner, [&](Color kept, Color cut) {
        return kept.a >= validAlphaThreshold && cut.a < validAlphaThreshold ? kept : kClear;
    });
}

std::vector<Color> CalcPixelUnion(Pixels first, Pixels second, float validAlphaThreshold) {
    return Combine(first, second, [&](Color upper, Color lower) {
        if (upper.a >= validAlphaThreshold) return upper;
        return lower.a >= validAlphaThreshold ? lower : kClear;
    });
}

std::vector<Color> CalcPixelIntersect(Pixels first, Pixels second, float validAlphaThreshold) {
    return Combine(first, second, [&](Color upper, Color lower) {
        // The smaller alpha reaches the threshold only if both do.
        return std::min(upper.a, lower.a) >= validAlphaThreshold ? upper : kClear;
    });
}

bool IsEquivalentTo(Color c1, Color c2, float tolleranace) {
    const glm::vec3 difference = glm::abs(ToVector3(c1) - ToVector3(c2));
    // The largest single channel difference decides, not the distance between the colours. A
    // tolerance of 5 allows about 0.0196, so 0.50 and 0.51 are alike.
    return std::max({difference.x, difference.y, difference.z}) <= tolleranace / 255.0f;
}

std::vector<Color> ExtractUniqueColors(Pixels pixels, float alphaIgnoreThreshold, float tolleranace) {
    std::vector<Color> unique;
    for (const Color pixel : pixels) {
        if (pixel.a < alphaIgnoreThreshold) continue;
        const auto isAlike = [&](Color listed) { return IsEquivalentTo(listed, pixel, tolleranace); };
        // Each pixel is compared only with the colours already listed, so the order matters. With
        // a tolerance of 10, greys of 0, 8 and 16 steps list 0 and 16, but in the order 8, 0, 16
        // they list 8 alone. The work grows with the pixels times the listed colours.
        if (std::ranges::none_of(unique, isAlike)) unique.push_back(pixel);
    }
    return unique;
}

std::vector<int> MapPixelExpositionLevels(Pixels target, Pixels locked, float checkThreshold) {
    RequireOneSize(target, locked);
    const int side = SideOf(target.size());
    const Mask present = MapChannelActivity(target, TexChannel::A, checkThreshold);
    // A neighbour beyond the rim is read as the texel itself, and so exposes nothing.
    const auto has = [&](int row, int column) { return IsPixelMaskIndexSolid(present, row, column, side); };

    std::vector<int> levels(target.size(), kAbsent);
    for (int entry = 0; entry < std::ssize(target); ++entry) {
        if (!present[entry]) continue;
        // The side is 0 only for an empty target, and then the loop never gets here to divide by
        // it.
        const int row = entry / side;
        const int column = entry % side;
        // Diagonal neighbours do not count. In a completely filled 3 by 3 target all nine texels
        // are enclosed, while a single texel in its middle is exposed unless it is locked.
        const bool enclosed =
            has(row - 1, column) && has(row + 1, column) && has(row, column - 1) && has(row, column + 1);
        levels[entry] = enclosed || locked[entry].a >= checkThreshold ? kCovered : kExposed;
    }
    return levels;
}

}  // namespace PixelExtender
