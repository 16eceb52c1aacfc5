#include <algorithm>

#include "content/levels/facets.h"
#include "content/levels/road.h"
#include "content/levels/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::Color;

constexpr float kSliceLength = 3.0f;
constexpr int kSlicesInChunk = 16;
constexpr float kKerbWidth = 0.7f;
constexpr float kLineWidth = 0.3f;

/// A point of a cross-section.
struct Spot {
    float edge;     ///< 1 to measure from the road's edge, 0 from its centre line.
    float outward;  ///< From there.
    float height = 0.0f;
};

/// The short piece of road between two cross-sections.
struct Slice {
    Track::Section near;
    Track::Section far;
    int number;

    /// Adds the band between two spots on both sides of the road.
    void AddBands(engine::Mesh& mesh, Spot inner, Spot outer, Color color) const {
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [side](const Track::Section& section, Spot spot) {
                return section.At(side * (spot.edge * section.halfWidth + spot.outward), spot.height);
            };
            const auto [left, right] = side < 0.0f ? std::pair(outer, inner) : std::pair(inner, outer);
            AddFacet<4>(mesh, {at(near, left), at(far, left), at(far, right), at(near, right)}, color);
        }
    }

    /// True for `run` slices, then false for as many.
    bool Alternates(int run) const { return number / run % 2 == 0; }
};

void AddYardSlice(engine::Mesh& ground, const Slice& slice, const LandscapeStyle& style) {
    slice.AddBands(ground, {0, 0}, {1, 0}, style.colors.road);
}

/// `painted` is false for a slice under water, whose bed shows no markings through it.
void AddRoadSlice(engine::Mesh& ground, const Slice& slice, const LandscapeStyle& style, bool painted) {
    // Faint bands across the asphalt let the eye feel the speed.
    const Color asphalt = style.colors.road.Shaded(slice.Alternates(4) ? 1.0f : 1.05f);
    const Color bed = style.colors.road.Shaded(0.9f);
    slice.AddBands(ground, {0, 0}, {0, kLineWidth / 2},
                   !painted              ? bed
                   : slice.Alternates(1) ? style.centreLine
                                         : asphalt);
    slice.AddBands(ground, {0, kLineWidth / 2}, {1, -kKerbWidth}, painted ? asphalt : bed);
    slice.AddBands(ground, {1, -kKerbWidth}, {1, 0},
                   !painted              ? bed
                   : slice.Alternates(1) ? style.kerb
                                         : palette::kCream);
}

void AddVerges(engine::Mesh& ground, const Slice& slice, const LandscapeStyle& style) {
    const Color color = style.colors.ground.Shaded(slice.Alternates(4) ? 1.0f : 0.97f);
    slice.AddBands(ground, {1, 0}, {1, Terrain::kLevelVerge}, color);
    slice.AddBands(ground, {1, Terrain::kLevelVerge}, {1, Terrain::kWholeVerge, -Terrain::kVergeDrop}, color);
}

/// A steady number from 0 to 1 for one corner of a wall at one cross-section.
float Wobble(int section, std::size_t corner, float side) {
    auto h = static_cast<std::uint32_t>(section) * 0x9E3779B1u ^
             static_cast<std::uint32_t>(corner) * 0x85EBCA77u ^ (side > 0.0f ? 0xC2B2AE3Du : 0u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

/// A point `outward` from the road's edge on `side`, `height` above the road and `along` ahead of the
/// section.
glm::vec3 Beside(const Track::Section& section, float side, float outward, float height, float along = 0.0f) {
    return section.centre + section.rotation * glm::vec3(side * (section.halfWidth + outward), 0.0f, along) +
           engine::kUp * height;
}

/// Adds a face that looks, roughly, toward `facing`, whichever way round its corners are given.
template <std::size_t N>
void AddFacing(engine::Mesh& mesh, std::array<glm::vec3, N> corners, glm::vec3 facing, Color color) {
    if (glm::dot(glm::cross(corners[2] - corners[0], corners[N - 1] - corners[1]), facing) < 0.0f)
        std::ranges::reverse(corners);
    AddFacet<N>(mesh, corners, color);
}

constexpr float kRockWander = 0.16f;
constexpr float kMottle = 0.07f;
constexpr float kJointLength = 0.1f;
constexpr float kJointDepth = 0.012f;  ///< How far a joint stands proud of its panel, so as to be seen.
constexpr float kBarrierDepth = 1.0f;  ///< Corners further out are the pavement behind it.

/// The wall's cross-section at one end of a slice, on one side.
std::vector<WallCorner> OutlineAt(const LandscapeStyle& style, int section, float side) {
    std::vector<WallCorner> outline = style.wall;
    if (style.wallDressing != WallDressing::Rock) return outline;
    // Not toward the road, where the vehicle meets the flat collider.
    for (std::size_t k = 1; k + 1 < outline.size(); ++k) {
        outline[k].outward += kRockWander * Wobble(section, k, side);
        outline[k].height += kRockWander * (2.0f * Wobble(section, k + 16, side) - 1.0f);
    }
    return outline;
}

Color FaceColor(const Slice& slice, const WallCorner& to, std::size_t corner, float side,
                WallDressing dressing) {
    if (dressing == WallDressing::Barrier) return to.colors[slice.Alternates(2)];
    const float mottle = 1.0f + kMottle * (2.0f * Wobble(slice.number, corner + 32, side) - 1.0f);
    return to.colors[Wobble(slice.number, corner + 48, side) < 0.5f].Shaded(mottle);
}

/// A white post at the near end of the slice, with a pointed cap.
void AddFencePost(engine::Mesh& walls, const Track::Section& at, float side, Color color) {
    constexpr float kInner = 0.06f, kOuter = 0.2f, kHalfWidth = 0.08f, kHeight = 1.05f, kCap = 0.12f;
    const glm::vec3 out = at.rotation * engine::kRight * side;
    const glm::vec3 ahead = at.rotation * engine::kForward;
    const auto p = [&](float outward, float height, float along) {
        return Beside(at, side, outward, height, along);
    };
    AddFacing<4>(walls,
                 {p(kInner, 0, -kHalfWidth), p(kInner, kHeight, -kHalfWidth), p(kInner, kHeight, kHalfWidth),
                  p(kInner, 0, kHalfWidth)},
                 -out, color);
    for (const float end : {-1.0f, 1.0f}) {
        const float along = end * kHalfWidth;
        AddFacing<4>(
            walls,
            {p(kInner, 0, along), p(kInner, kHeight, along), p(kOuter, kHeight, along), p(kOuter, 0, along)},
            ahead * end, color.Shaded(0.9f));
    }
    const glm::vec3 apex = p((kInner + kOuter) / 2, kHeight + kCap, 0);
    const glm::vec3 axis = p((kInner + kOuter) / 2, kHeight, 0);
    const std::array<glm::vec3, 4> rim = {p(kInner, kHeight, -kHalfWidth), p(kInner, kHeight, kHalfWidth),
                                          p(kOuter, kHeight, kHalfWidth), p(kOuter, kHeight, -kHalfWidth)};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const glm::vec3 a = rim[i], b = rim[(i + 1) % rim.size()];
        AddFacing<3>(walls, {a, b, apex}, (a + b) / 2.0f - axis + engine::kUp * 0.05f, color.Shaded(1.05f));
    }
}

/// Now and then a block of stone that has come to rest on the rock's top.
void AddBoulder(engine::Mesh& walls, const Slice& slice, float side, const LandscapeStyle& style) {
    constexpr float kShare = 0.22f;  ///< Of the slices that have one.
    const auto wobble = [&](std::size_t k) { return Wobble(slice.number, k + 64, side); };
    if (wobble(0) >= kShare) return;
    const float inner = 0.3f + 0.15f * wobble(1);
    const float outer = inner + 0.75f + 0.3f * wobble(2);
    const float length = 1.6f + 1.0f * wobble(3);
    const float along = (kSliceLength - length) * wobble(4);
    const float base = 0.9f;  // Sunk into the top, which lies higher.
    const float top = 1.5f + 0.3f * wobble(5);
    const auto p = [&](float outward, float height, float at) {
        return Beside(slice.near, side, outward, height, at);
    };
    // The top leans a little, and is smaller than the foot.
    const std::array<glm::vec3, 4> foot = {p(inner, base, along), p(inner, base, along + length),
                                           p(outer, base, along + length), p(outer, base, along)};
    const float shrink = 0.2f;
    const std::array<glm::vec3, 4> crown = {
        p(inner + shrink, top + 0.2f * wobble(6), along + shrink),
        p(inner + shrink, top, along + length - shrink),
        p(outer - shrink, top - 0.15f * wobble(7), along + length - shrink),
        p(outer - shrink, top - 0.1f, along + shrink)};
    const Color stone = style.wallTrim;
    AddFacing<4>(walls, crown, engine::kUp, stone.Shaded(1.12f));
    const glm::vec3 middle = (foot[0] + foot[2]) / 2.0f;
    for (std::size_t i = 0; i < foot.size(); ++i) {
        const std::size_t j = (i + 1) % foot.size();
        const glm::vec3 facing = (foot[i] + foot[j]) / 2.0f - middle;
        AddFacing<4>(walls, {foot[i], crown[i], crown[j], foot[j]}, facing,
                     stone.Shaded(0.88f + 0.16f * wobble(8 + i)));
    }
}

/// Two rails along the slice, on the road's side of the posts.
void AddFenceRails(engine::Mesh& walls, const Slice& slice, float side, Color color) {
    constexpr float kInner = 0.02f, kOuter = 0.06f;
    const glm::vec3 out = slice.near.rotation * engine::kRight * side;
    const auto p = [&](const Track::Section& at, float outward, float height) {
        return Beside(at, side, outward, height);
    };
    for (const auto& [low, high] : {std::pair(0.42f, 0.56f), std::pair(0.8f, 0.94f)}) {
        AddFacing<4>(walls,
                     {p(slice.near, kInner, low), p(slice.far, kInner, low), p(slice.far, kInner, high),
                      p(slice.near, kInner, high)},
                     -out, color);
        AddFacing<4>(walls,
                     {p(slice.near, kInner, high), p(slice.far, kInner, high), p(slice.far, kOuter, high),
                      p(slice.near, kOuter, high)},
                     engine::kUp, color.Shaded(1.04f));
    }
}

/// A dark line across the face of the barrier where one panel meets the next.
void AddPanelJoint(engine::Mesh& walls, const Slice& slice, float side,
                   const std::vector<WallCorner>& outline, Color color) {
    const glm::vec3 out = slice.near.rotation * engine::kRight * side;
    for (std::size_t k = 1; k < outline.size() && outline[k].outward < kBarrierDepth; ++k) {
        const WallCorner& from = outline[k - 1];
        const WallCorner& to = outline[k];
        const auto p = [&](const WallCorner& corner, float along) {
            return Beside(slice.near, side, std::max(0.0f, corner.outward - kJointDepth),
                          corner.height + kJointDepth, along);
        };
        const glm::vec3 facing = engine::kUp * (to.outward - from.outward) - out * (to.height - from.height);
        AddFacing<4>(walls, {p(from, 0), p(from, kJointLength), p(to, kJointLength), p(to, 0)}, facing,
                     color);
    }
}

void AddWalls(engine::Mesh& walls, const Slice& slice, const LandscapeStyle& style) {
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallCorner> near = OutlineAt(style, slice.number, side);
        const std::vector<WallCorner> far = OutlineAt(style, slice.number + 1, side);
        const glm::vec3 out = slice.near.rotation * engine::kRight * side;
        for (std::size_t k = 1; k < near.size(); ++k) {
            const auto p = [&](const Track::Section& at, const WallCorner& corner) {
                return Beside(at, side, corner.outward, corner.height);
            };
            const glm::vec3 facing = engine::kUp * (near[k].outward - near[k - 1].outward) -
                                     out * (near[k].height - near[k - 1].height);
            AddFacing<4>(walls,
                         {p(slice.near, near[k - 1]), p(slice.far, far[k - 1]), p(slice.far, far[k]),
                          p(slice.near, near[k])},
                         facing, FaceColor(slice, near[k], k, side, style.wallDressing));
        }
        switch (style.wallDressing) {
            case WallDressing::Fence:
                AddFencePost(walls, slice.near, side, style.wallTrim);
                AddFenceRails(walls, slice, side, style.wallTrim);
                break;
            case WallDressing::Barrier:
                if (slice.Alternates(1)) AddPanelJoint(walls, slice, side, near, style.wallTrim);
                break;
            case WallDressing::Rock: AddBoulder(walls, slice, side, style); break;
        }
    }
}

/// Closes the open ends that the walls show to a car leaving the yard.
void AddWallEnds(engine::Mesh& walls, const Track::Section& section, const LandscapeStyle& style) {
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float outward, float height) {
            return section.At(side * (section.halfWidth + outward), height);
        };
        for (std::size_t i = 1; i < style.wall.size(); ++i) {
            WallCorner left = style.wall[i - 1], right = style.wall[i];
            if (side < 0.0f) std::swap(left, right);
            AddFacet<4>(walls,
                        {at(left.outward, -1), at(left.outward, left.height), at(right.outward, right.height),
                         at(right.outward, -1)},
                        style.wall[2].colors[0]);
        }
    }
}

/// How far the water of a ford lies below the road on its banks.
constexpr float kBelowBank = 0.12f;

void AddWater(engine::SceneObject& parent, const Track& track, const Track::Ford& ford) {
    constexpr Color kWater = Color::Hex(0x35B6F0, 0.82f);
    const auto surfaceAt = [&](float distance) {
        Track::Section section = track.SectionAt(distance);
        section.centre.y += track.DipAt(distance) - kBelowBank;
        return section;
    };
    auto mesh = std::make_shared<engine::Mesh>();
    for (int i = 0; ford.from + float(i) * kSliceLength < ford.to; ++i) {
        const float distance = ford.from + float(i) * kSliceLength;
        const Slice slice{surfaceAt(distance), surfaceAt(distance + kSliceLength), i};
        slice.AddBands(*mesh, {0, 0}, {1, Terrain::kRiverReach}, engine::colors::kWhite);
    }
    mesh->Fix();
    mesh->ShrinkToFit();
    auto material = engine::Material::Make(engine::Shader::Water, kWater);
    material->gloss = 0.8f;
    engine::AddMesh(parent.AddChild("River"), mesh, material).castsShadows = false;
}

}  // namespace

void AddRoadSurface(engine::SceneObject& parent, const Track& track, const LandscapeStyle& style) {
    const auto matt = GroundMaterial();
    const int slices = engine::CeilToInt((Track::kLeadIn + track.Length() + Track::kRunOff) / kSliceLength);
    for (int first = 0; first < slices; first += kSlicesInChunk) {
        const auto ground = std::make_shared<engine::Mesh>();
        const auto walls = std::make_shared<engine::Mesh>();
        for (int i = first; i < std::min(first + kSlicesInChunk, slices); ++i) {
            const float distance = float(i) * kSliceLength - Track::kLeadIn;
            const Slice slice{track.SectionAt(distance), track.SectionAt(distance + kSliceLength), i};
            AddVerges(*ground, slice, style);
            if (distance < Track::kYardRadius) {
                AddYardSlice(*ground, slice, style);
                continue;
            }
            const bool dry =
                std::max(track.DipAt(distance), track.DipAt(distance + kSliceLength)) < kBelowBank;
            AddRoadSlice(*ground, slice, style, dry);
            AddWalls(*walls, slice, style);
            if (distance - kSliceLength < Track::kYardRadius) AddWallEnds(*walls, slice.near, style);
        }
        // Only seen: the road's colliders and walkable surface are made from the track.
        ground->Fix();
        walls->Fix();
        ground->ShrinkToFit();
        walls->ShrinkToFit();
        engine::AddMesh(parent.AddChild("Road"), ground, matt).castsShadows = false;
        engine::AddMesh(parent.AddChild("Road walls"), walls, matt);
    }
    for (const Track::Ford& ford : track.Fords()) AddWater(parent, track, ford);
}

}  // namespace content
