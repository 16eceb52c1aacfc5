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

void AddWalls(engine::Mesh& walls, const Slice& slice, const LandscapeStyle& style) {
    for (std::size_t i = 1; i < style.wall.size(); ++i) {
        const WallCorner& from = style.wall[i - 1];
        const WallCorner& to = style.wall[i];
        slice.AddBands(walls, {1, from.outward, from.height}, {1, to.outward, to.height},
                       to.colors[slice.Alternates(2)]);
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
