/*
 * Builds the obstacles that hurt or block: barrel, concrete block, spike barricade, sweeper,
 * crusher and damage patch. Most are summed as one Shape and converted once, with Warning striping
 * the red parts. The sweeper's post and arm, and the crusher and its rail, are separate meshes
 * whose sizes have to agree. The damage patch differs: its ground becomes a mesh first, and
 * AddPlain then appends each spike to it.
 */
#include "content/models/furniture_models.h"
#include "content/models/modelling.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace content {
namespace {

using namespace modelling;

/// Stripes a shape that has been built in the colour of danger.
Shape Warning(const Shape& shape, float width = 0.36f, glm::vec3 axis = {1, 1, 1}) {
    // The default axis runs diagonally, so the stripes slant across the faces of a box. The
    // sweeper's bar passes kRight instead and gets rings along its length.
    return shape.Striped(axis, width, kDangerStripe);
}

/// How many things fit along `length`, about `spacing` apart.
int CountAlong(float length, float spacing) {
    // Never below 1, since callers divide by the result. A width of 3 at 0.8 gives 3.75 and so 4
    // things.
    return std::max(1, engine::RoundToInt(length / spacing));
}

/// Adds the triangles of a mesh without texture coordinates to another's as they are. The first of `count`
/// such meshes makes room for them all.
void AddPlain(engine::Mesh& mesh, const engine::Mesh& other, std::size_t count) {
    // The index capacity stands for the four arrays, which are reserved together. Without this,
    // growing step by step would copy the arrays again and again; a later piece that is larger
    // than the first just reserves anew for those still to come.
    if (mesh.indices.capacity() < mesh.indices.size() + other.indices.size()) {
        mesh.positions.reserve(mesh.positions.size() + count * other.positions.size());
        mesh.normals.reserve(mesh.normals.size() + count * other.normals.size());
        mesh.colors.reserve(mesh.colors.size() + count * other.colors.size());
        mesh.indices.reserve(mesh.indices.size() + count * other.indices.size());
    }
    // Must be read before the positions are added. The other mesh counts its corners from 0, so
    // with 100 already here its index 2 becomes 102.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), other.positions.begin(), other.positions.end());
    mesh.normals.insert(mesh.normals.end(), other.normals.begin(), other.normals.end());
    mesh.colors.insert(mesh.colors.end(), other.colors.begin(), other.colors.end());
    for (const std::uint32_t index : other.indices) mesh.indices.push_back(first + index);
}

Shape HazardBarrel() {
    // Moved out to the barrel's side before it is turned, so the turn swings the mark round the
    // barrel and doesn't spin it in place.
    const Shape mark = Extrude({{-0.15f, -0.12f}, {0.15f, -0.12f}, {0, 0.14f}}, 0.02f, kTyre)
                           .At(0, 0.62f, -0.5f)
                           .Turned(0, 18, 0);
    return Barrel(kDanger, kDangerStripe) + mark.Around(5);
}

Shape SweeperPost() {
    // Pairs of radius and height. The neck of radius 0.42 from 0.42 to 1.45 has to stay clear for
    // the arm's collar, which has radius 0.6 and spans 0.5 to 1.3.
    return Lathe({{0.8f, 0},
                  {0.75f, 0.3f, kMetal},
                  {0.42f, 0.42f},
                  {0.42f, 1.45f},
                  {0.22f, 1.52f, kFlame},
                  {0.2f, 1.78f},
                  {0, 1.9f}},
                 kDarkMetal, 10)
        .Smooth();
}

}  // namespace

std::shared_ptr<engine::Mesh> BarrelMesh() {
    return MeshForLevels<HazardBarrel>();
}

std::shared_ptr<engine::Mesh> ConcreteBlockMesh(glm::vec3 size) {
    // The layers meet without gaps in shares of the height: the foot up to 0.24, the face from
    // 0.24 to 0.84 around 0.54, and the cap from 0.84 to 1 around 0.92.
    const float foot = size.y * 0.24f;
    const Shape base = Box({size.x, foot, size.z}, kConcrete, 0.06f).Standing();
    const Shape face =
        Warning(Box({size.x - 0.14f, size.y * 0.6f, size.z * 0.86f}, kDanger).Tapered(1, 0.8f));
    const Shape cap = Box({size.x - 0.04f, size.y * 0.16f, size.z * 0.76f}, kConcrete, 0.06f);
    return (base + face.At(0, size.y * 0.54f, 0) + cap.At(0, size.y * 0.92f, 0))
        .Bottomless()
        .ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> SpikeBarricadeMesh(float width) {
    const int count = CountAlong(width, 0.8f);
    const Shape stake =
        Lathe({{0.12f, -0.85f}, {0.13f, 0.55f, kChrome}, {0.17f, 0.56f}, {0, 1.15f}}, kDarkMetal, 5);
    // Each stake and its mirror image cross in an X. The lift of 0.64 below brings the feet to the
    // ground: 0.85 * cos 48 is 0.57, and the stake's thickness adds most of the rest.
    const Shape cross = stake.Turned(-48, 0, 0).MirroredZ().Repeated(count, {width / float(count), 0, 0});
    return (cross + Warning(Box({width, 0.56f, 0.56f}, kDanger, 0.1f))).At(0, 0.64f, 0).ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> SweeperPostMesh() {
    return MeshForLevels<SweeperPost>();
}

std::shared_ptr<engine::Mesh> SweeperArmMesh(float reach) {
    // The bar ends 0.5 short of the reach, inside the head that fills the last 0.8. With a reach
    // of 4 the bar stops at 3.5 and the head spans 3.2 to 4. The reach must exceed 0.5, or the bar
    // has no length.
    const Shape bar = Warning(Cylinder(kSweeperArmRadius * 0.8f, 2 * reach - 1, kDanger, 8).Smooth().AlongX(),
                              0.55f, kRight);
    const Shape mace = Cylinder(kSweeperArmRadius * 1.25f, 0.8f, kMetal, 8, 0.1f) +
                       Spike(0.16f, 0.4f).AlongZ().At(0, 0, 0.38f).Around(6);
    const Shape collar = Cylinder(0.6f, 0.8f, kDanger, 10, 0.1f).Smooth();
    return (bar + collar + mace.AlongX().At(reach - 0.4f, 0, 0).MirroredX())
        .At(0, kSweeperArmHeight, 0)
        .ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> CrusherMesh(glm::vec3 size) {
    const int rows = CountAlong(size.y, 0.7f);
    const int columns = CountAlong(size.z, 0.7f);
    // The plate's outer face is at x = 0, where the teeth begin. Moving it all by half of size.x
    // puts that face at the end of the given size, so the teeth stick out beyond it.
    Shape end = Box({0.3f, size.y, size.z}, kMetal, 0.08f).At(-0.15f, 0, 0);
    end += Spike(0.28f, 0.45f, kChrome, 4)
               .AlongX()
               .Repeated(rows, {0, 0.85f * size.y / float(rows), 0})
               .Repeated(columns, {0, 0, 0.85f * size.z / float(columns)});
    Shape crusher = Warning(Box(size * glm::vec3(0.95f, 0.9f, 0.9f), kDanger, 0.08f)) +
                    end.At(size.x * 0.5f, 0, 0).MirroredX();
    crusher += Dome(0.26f, kFlame, 8).Smooth().At(0, size.y * 0.45f, 0);
    return crusher.At(0, size.y * 0.5f, 0).ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> CrusherRailMesh(float length, float depth) {
    const Shape rail = Box({length, 0.08f, 0.16f}, kSteel).Bottomless().At(0, 0.04f, depth * 0.3f);
    // Half of the strip's own 0.24 is added, so it lies outside the track and makes the whole 0.48
    // deeper than `depth`.
    const Shape edge = Warning(Tile(length, 0.24f, kDanger)).At(0, 0.04f, depth * 0.5f + 0.12f);
    return (Tile(length, depth, kDarkMetal).At(0, 0.04f, 0) + (rail + edge).MirroredZ())
        .ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> DamagePatchMesh(float width, float length) {
    constexpr float kBorder = 0.4f;
    constexpr glm::vec3 kLift(0, 0.05f, 0);
    const glm::vec2 bed = glm::vec2(width, length) - 2 * kBorder;
    // Two strips take the full width and the other two just the length of the bed, so they don't
    // overlap in the corners.
    Shape ground = Warning(Tile(width, kBorder, kDanger).At(0, 0, (length - kBorder) * 0.5f).MirroredZ() +
                           Tile(kBorder, bed.y, kDanger).At((width - kBorder) * 0.5f, 0, 0).MirroredX());
    ground += Tile(bed.x, bed.y, Color::Hex(0x571C24));
    auto mesh = ground.At(kLift).ToMesh(MeshUvs::None);

    // Each spike on its ember is made into triangles apart and added on, as they share no corners: the
    // largest patches have over five hundred, and their shape and its copies would take megabytes at once.
    const glm::ivec2 count{CountAlong(bed.x, 0.95f), CountAlong(bed.y, 1.1f)};
    std::size_t toCome = std::size_t(count.x) * std::size_t(count.y);
    // A fixed seed gives the same patch for the same size at each call. Colour, height and turn
    // are drawn in separate statements, which keeps their order fixed.
    engine::RandomSource source(1);
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const glm::vec2 stagger{row % 2 == 0 ? 0.4f : 0.6f, 0.5f};
            // Rows alternate between 0.4 and 0.6 of a cell, so the spikes don't line up. In a bed
            // 3.2 wide with 3 columns, the first spike is at 3.2 * (0.4 / 3 - 0.5) = -1.17.
            const glm::vec2 place = bed * ((glm::vec2(column, row) + stagger) / glm::vec2(count) - 0.5f);
            const Shape ember =
                Lathe({{0.38f, 0.02f}, {0, 0.08f}}, engine::Lerp(kDanger, kFlame, source.Value()), 5);
            const Shape spike = Spike(0.19f, source.Range(0.45f, 0.65f), kChrome, 4);
            const Shape piece =
                (ember + spike).Turned(0, source.Range(0.0f, 90.0f), 0).At(place.x, 0, place.y);
            // Passes the number of pieces still to come, this one included, and then counts down.
            AddPlain(*mesh, *piece.At(kLift).ToMesh(MeshUvs::None), toCome--);
        }
    }
    mesh->ShrinkToFit();
    return mesh;
}

}  // namespace content
