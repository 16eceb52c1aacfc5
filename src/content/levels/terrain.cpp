/*
 * Shapes the land around the track, draws it, and tells other code how high it is. The constructor
 * samples the track into stations, and BearingOf uses them to find the road nearest to a point.
 * LandHeight builds on that bearing to blend verge, banks, hills and river beds into one height.
 * AddPatch and HeightAt both take their corners from GridCorner, so that things placed by HeightAt
 * stand on the land that is seen. Heights depend only on the track, the style and the seed.
 */
#include "content/levels/terrain.h"

#include "content/levels/facets.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

// BearingOf searches all stations on each call, so a smaller gap makes every height slower to
// find.
constexpr float kStationGap = 10.0f;
constexpr float kSquare = 12.0f;
constexpr int kSquaresInPatch = 6;
constexpr float kPatch = kSquare * kSquaresInPatch;
/// Land further than this from the road is hidden by hills or fog.
constexpr float kReach = 150.0f;
// How far the land lies beneath the road near its edge, so that it doesn't show through the road
// and verges.
constexpr float kBelowRoad = 0.9f;
constexpr float kHillSpacing = 55.0f;

/// A number in [0, 1] that depends only on its arguments.
float Hashed(glm::ivec2 cell, int seed) {
    // Going through unsigned keeps negative cells distinct: each coordinate fills its own 32 bits.
    const std::uint64_t place = std::uint64_t{std::uint32_t(cell.x)} << 32 | std::uint32_t(cell.y);
    return engine::RandomSource(place * 1'000'003 + seed).Value();
}

/// Rolls smoothly between 0 and 1, about once a unit.
float Rolling(glm::vec2 point, int seed) {
    // Rounds down, not toward zero, so that the blend stays within 0 to 1 for negative points too:
    // -0.3 lies in cell -1 at 0.7.
    const glm::ivec2 cell = glm::floor(point);
    // The smooth blend is level at cell borders, which hides creases between cells; a quarter of
    // the way across it is about 0.16.
    const glm::vec2 blend = glm::smoothstep(glm::vec2(0), glm::vec2(1), point - glm::vec2(cell));
    const auto row = [&](int y) {
        return engine::Lerp(Hashed(cell + glm::ivec2(0, y), seed), Hashed(cell + glm::ivec2(1, y), seed),
                            blend.x);
    };
    return engine::Lerp(row(0), row(1), blend.y);
}

glm::vec2 OnMap(glm::vec3 point) {
    return {point.x, point.z};
}

}  // namespace

Terrain::Terrain(const Track& track, const LandscapeStyle& style, int seed)
    : track(track), style(style), seed(seed) {
    const int count = engine::CeilToInt((Track::kLeadIn + track.Length() + Track::kRunOff) / kStationGap);
    // Runs up to and including count, so the last station lies at or past the end of the run-off.
    for (int i = 0; i <= count; ++i) {
        const float distance = float(i) * kStationGap - Track::kLeadIn;
        stations.push_back({distance, track.SectionAt(distance)});
    }
}

// Ignores the point's height. Clearance is measured from the road's edge and is negative on the
// road.
Terrain::Bearing Terrain::BearingOf(glm::vec3 point) const {
    const Station& nearest = *std::ranges::min_element(stations, {}, [&](const Station& station) {
        const glm::vec2 apart = OnMap(point - station.section.centre);
        return glm::dot(apart, apart);
    });
    const glm::vec3 ahead = nearest.section.rotation * engine::kForward;
    const float along = glm::dot(OnMap(point - nearest.section.centre), OnMap(ahead));
    // Refines the nearest station to a point between stations: 3 ahead of the station at 40 gives
    // 43, and 8 ahead stops at 45, where the next station takes over.
    const float distance = nearest.distance + std::clamp(along, -kStationGap / 2, kStationGap / 2);
    const Track::Section section = track.SectionAt(distance);
    return {distance, glm::length(OnMap(point - section.centre)) - section.halfWidth, section.centre.y};
}

// 0 on dry land, growing with the ford's dip and fading out toward the river's end.
float Terrain::RiverShare(const Bearing& bearing) const {
    const float beforeItsEnd = 1.0f - glm::smoothstep(kRiverReach * 0.6f, kRiverReach, bearing.clearance);
    return track.DipAt(bearing.distance) / Track::Ford::kDepth * beforeItsEnd;
}

bool Terrain::IsRiver(const Bearing& bearing) const {
    return RiverShare(bearing) > 0.0f;
}

float Terrain::LandHeight(glm::vec3 point) const {
    const Bearing bearing = BearingOf(point);
    const float rise = glm::smoothstep(kWholeVerge, 90.0f, bearing.clearance);
    const float hills = style.hillHeight * rise * Rolling(OnMap(point) / kHillSpacing, seed);
    // Past the verge the land is as high as the road, and so banks the river in.
    const float bank = (kBelowRoad + track.DipAt(bearing.distance)) *
                       glm::smoothstep(kWholeVerge, kWholeVerge + kSquare, bearing.clearance);
    // With a dip of 0.5, land well past the verge stands at -0.9 + 1.4 = 0.5 above the sunken
    // road, level with its banks. Where the river's share is 1, bank and hills vanish and the bed
    // stays 0.9 below the road.
    return bearing.roadHeight - kBelowRoad + (bank + hills) * (1.0f - RiverShare(bearing));
}

glm::vec3 Terrain::GridCorner(glm::ivec2 corner) const {
    glm::vec3 point(float(corner.x) * kSquare, 0.0f, float(corner.y) * kSquare);
    point.y = LandHeight(point);
    return point;
}

// Repeats the split of AddPatch, where each square is cut from its first corner to the opposite
// one; change both together. It looks up four bearings, so it is not cheap.
float Terrain::HeightAt(glm::vec3 point) const {
    const glm::ivec2 square = glm::floor(OnMap(point) / kSquare);
    const glm::vec2 within = OnMap(point) / kSquare - glm::vec2(square);
    const float first = GridCorner(square).y;
    const float middle = GridCorner(square + (within.x > within.y ? glm::ivec2(1, 0) : glm::ivec2(0, 1))).y;
    const float last = GridCorner(square + 1).y;
    // Walks along the longer side first, then the shorter. With corner heights 0, 4 and 2 at
    // (0.75, 0.25), this gives 0 + 4 * 0.75 - 2 * 0.25 = 2.5.
    const float land = first + (middle - first) * std::max(within.x, within.y) +
                       (last - middle) * std::min(within.x, within.y);

    const Bearing bearing = BearingOf(point);
    if (bearing.clearance > kWholeVerge) return land;
    const float down = engine::InverseLerp(kLevelVerge, kWholeVerge, bearing.clearance);
    // Whichever surface is on top counts, land or the sloping verge.
    return std::max(land, bearing.roadHeight - kVergeDrop * down);
}

// Takes the index of a grid corner, not a position. Corners are worked out once and shared by the
// squares around them.
void Terrain::AddPatch(engine::Mesh& mesh, glm::ivec2 firstCorner) const {
    glm::vec3 corners[kSquaresInPatch + 1][kSquaresInPatch + 1];
    for (int x = 0; x <= kSquaresInPatch; ++x) {
        for (int z = 0; z <= kSquaresInPatch; ++z) corners[x][z] = GridCorner(firstCorner + glm::ivec2(x, z));
    }
    for (int x = 0; x < kSquaresInPatch; ++x) {
        for (int z = 0; z < kSquaresInPatch; ++z) {
            const glm::vec3 near = corners[x][z], far = corners[x + 1][z + 1];
            const float altitude =
                engine::InverseLerp(0.0f, style.hillHeight, near.y - BearingOf(near).roadHeight);
            const auto color = [&](int half) {
                // Hashes the square's place in the whole grid, so patch borders don't show; the
                // two halves get different seeds and so different shades.
                const float mottle = Hashed(firstCorner + glm::ivec2(x, z), seed + half);
                return engine::Lerp(style.colors.ground, style.highGround, altitude * 1.5f)
                    .Shaded(0.95f + 0.07f * mottle);
            };
            AddFacet<3>(mesh, {near, corners[x][z + 1], far}, color(1));
            AddFacet<3>(mesh, {near, far, corners[x + 1][z]}, color(2));
        }
    }
}

void Terrain::AddTo(engine::SceneObject& parent) const {
    engine::Bounds road;
    for (const Station& station : stations) road.Include(station.section.centre);
    const glm::ivec2 first = glm::floor((OnMap(road.min) - kReach) / kPatch);
    const glm::ivec2 last = glm::floor((OnMap(road.max) + kReach) / kPatch);

    const auto matt = GroundMaterial();
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) {
            // Judges a patch by its middle, which skips the empty parts of the box around a
            // winding track.
            if (BearingOf(glm::vec3(float(x) + 0.5f, 0, float(z) + 0.5f) * kPatch).clearance > kReach)
                continue;
            const auto mesh = std::make_shared<engine::Mesh>();
            AddPatch(*mesh, glm::ivec2(x, z) * kSquaresInPatch);
            mesh->Fix();  // Only seen.
            mesh->ShrinkToFit();
            engine::AddMesh(parent.AddChild("Land"), mesh, matt).castsShadows = false;
        }
    }
}

std::shared_ptr<engine::Material> GroundMaterial() {
    auto material = engine::Material::Make();
    material->gloss = 0.0f;
    return material;
}

}  // namespace content
