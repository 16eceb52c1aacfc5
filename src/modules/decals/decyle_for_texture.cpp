/*
 * Works out ahead of time which pixels a mark colours and how strongly, then paints a mark by
 * recolouring the pixels of one group. `ProcessTextureForDecyle` lays a grid over the texture,
 * gives its groups their pixels as squares or spattered discs, and hands the result to the
 * container. `GetDecyleTexture` later finds the group under a position through `GroupAt` and
 * writes its pixels. The container links the two, so a texture must be cut and stored before its
 * marks can be painted.
 */
#include "modules/decals/decyle_for_texture.h"

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace {

constexpr float kShadeAtRim = 0.5f;

float OrDefault(float value, float fallback) {
    return value == DecyleForTexture::kDefault ? fallback : value;
}

int GroupsAlong(int pixels, float groupArea) {
    // The pixel count cancels out, leaving about 1 / `groupArea`, rounded up: 0.3 on 100 pixels
    // gives 4 groups. The clamp keeps at least one group and at least one pixel in each, so that
    // dividing by the group size is never a division by zero.
    return std::clamp(engine::CeilToInt(float(pixels) / (groupArea * float(pixels))), 1, pixels);
}

DecyleTextureInfo CretatePixelGroup(std::shared_ptr<const engine::Texture> texture, glm::ivec2 groups,
                                    glm::ivec2 groupSize) {
    DecyleTextureInfo info{.texture2D = std::move(texture),
                           .numberOfVerticalPixelGroup = groups.y,
                           .numberOfHorizontalPixelGroup = groups.x,
                           .numberOfPixelGroupInfo = groups.x * groups.y};
    for (int row = 0; row < groups.y; ++row) {
        for (int column = 0; column < groups.x; ++column) {
            // Rows are the outer loop to match the numbering in `GroupIndexAt`. With groups of 10
            // pixels, column 2 has its centre at 20 + 5 = 25.
            info.pixelGroupInfo.push_back(
                {.pixelGroupPosition = glm::ivec2(column, row) * groupSize + groupSize / 2});
        }
    }
    return info;
}

struct RoundMark {
    float radius;
    float spreadRadius;
    float spreadDensity;

    // With a radius of 10 and a spread radius of 20, a distance of 5 gives a shade of 0.25, and a
    // distance of 15, if the draw hits, gives 0.75. When the spread area is 1, both radii are
    // equal and nothing spatters.
    void Offer(glm::ivec2 pixel, PixelGroupInfo& group) const {
        const float distance = glm::length(glm::vec2(pixel - group.pixelGroupPosition));
        if (distance <= radius) {
            group.pixelInfo.push_back({kShadeAtRim * distance / radius, pixel});
        } else if (distance <= spreadRadius && engine::random::Value() <= spreadDensity) {
            group.pixelInfo.push_back({distance / spreadRadius, pixel});
        }
    }
};

}  // namespace

void DecyleForTexture::ProcessTextureForDecyle(const std::shared_ptr<const engine::Texture>& texture,
                                               DecyleShape shape, bool /*storeToDatabase*/, float groupArea,
                                               float spreadArea, float densityOnSpreadingArea) {
    m_DecyleShape = shape;
    m_PixelGroupArea = OrDefault(groupArea, defaultPixelGroupArea);
    m_PixelSpreadArea = OrDefault(spreadArea, defaultPixelSpreadArea);
    m_PixelDensityOnSpreadingArea = OrDefault(densityOnSpreadingArea, defaultPixelDensityOnSpreadingArea);
    // Written as a negation so that NaN is refused too.
    if (!(m_PixelGroupArea > 0.0f)) {
        engine::log::Error("The pixel group area must be positive, not {}", m_PixelGroupArea);
        return;
    }

    const glm::ivec2 size = texture->Size();
    const glm::ivec2 groups(GroupsAlong(size.x, m_PixelGroupArea), GroupsAlong(size.y, m_PixelGroupArea));
    const glm::ivec2 groupSize = size / groups;
    engine::log::Info("(Width, Height) : ({},{})", size.x, size.y);
    engine::log::Info("(Horizontal, Vertical) : ({},{})", groups.x, groups.y);
    engine::log::Info("(PixelOnHorizontal, PixelOnVertical) : ({},{})", groupSize.x, groupSize.y);

    // Half the diagonal, so that a disc reaches its group's corners. Neighbouring discs therefore
    // overlap, and a pixel can belong to several groups.
    const float radius = glm::length(glm::vec2(groupSize) * 0.5f);
    const RoundMark mark{radius, m_PixelSpreadArea * radius, m_PixelDensityOnSpreadingArea};
    DecyleTextureInfo info = CretatePixelGroup(texture, groups, groupSize);
    for (glm::ivec2 pixel; pixel.x < size.x; ++pixel.x) {
        for (pixel.y = 0; pixel.y < size.y; ++pixel.y) {
            if (m_DecyleShape == DecyleShape::square) {
                info.pixelGroupInfo[info.GroupIndexAt(pixel / groupSize)].pixelInfo.push_back({1.0f, pixel});
            } else {
                for (PixelGroupInfo& group : info.pixelGroupInfo) mark.Offer(pixel, group);
            }
        }
    }
    for (PixelGroupInfo& group : info.pixelGroupInfo) group.CountTheNumberOfPixelInThisGroup();
    decyleTextureContainer->AddDecyleTextureInfo(texture, std::move(info), IsOverrideAllow);
}

void DecyleForTexture::ProcessTextureForDecyle(const std::shared_ptr<const engine::Texture>& texture,
                                               bool storeToDatabase, float groupArea, float spreadArea,
                                               float densityOnSpreadingArea) {
    ProcessTextureForDecyle(texture, defaultDecyleShape, storeToDatabase, groupArea, spreadArea,
                            densityOnSpreadingArea);
}

std::shared_ptr<engine::Texture> DecyleForTexture::GetDecyleTexture(
    int textureIndex, std::shared_ptr<engine::Texture> currentTexture, glm::vec2 position,
    engine::Color color) const {
    const PixelGroupInfo* group = GroupAt(textureIndex, position);
    if (!group) return currentTexture;

    const engine::Color white = engine::colors::kWhite.WithAlpha(color.a);
    glm::ivec2 low = currentTexture->Size();
    glm::ivec2 high;
    for (const auto& [shade, at] : group->pixelInfo) {
        // A shade of 0.5 at a saturation of 0.5 moves the colour a quarter of the way to white.
        // Alpha stays that of `color`.
        currentTexture->SetPixel(
            at.x, at.y, engine::LerpUnclamped(color, white, colorSaturation * engine::Clamp01(shade)));
        // The upper bound is exclusive: pixels 10 to 19 give 10 and 20, so a width of 10 is
        // uploaded.
        low = glm::min(low, at);
        high = glm::max(high, at + 1);
    }
    currentTexture->Upload({low, high - low});
    return currentTexture;
}

// The result points into the container's list, so it must be used before that list changes.
const PixelGroupInfo* DecyleForTexture::GroupAt(int textureIndex, glm::vec2 position) const {
    const auto isFraction = [](float value) { return value >= 0.0f && value < 1.0f; };
    if (!isFraction(position.x) || !isFraction(position.y) || !decyleTextureContainer) return nullptr;

    const std::vector<DecyleTextureInfo>& entries = decyleTextureContainer->decyleTextureInfo;
    if (textureIndex < 0 || textureIndex >= std::ssize(entries)) return nullptr;

    const DecyleTextureInfo& info = entries[textureIndex];
    const glm::vec2 groups(info.numberOfHorizontalPixelGroup, info.numberOfVerticalPixelGroup);
    // The conversion to whole cells drops the fraction: 0.52 across 20 groups is 10.4, so column
    // 10.
    const int index = info.GroupIndexAt(position * groups);
    return index >= 0 && index < std::ssize(info.pixelGroupInfo) ? &info.pixelGroupInfo[index] : nullptr;
}
