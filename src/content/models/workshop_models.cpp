/*
 * Builds the meshes of one garage scene: the floor, the wall with its furniture, and the turntable
 * disc. Small functions return shapes about their own origins, and Workshop() sets them out along
 * the wall before one turn and shift carries the whole set into place. Floor and turntable are
 * modelled in the scene's own axes and skip that turn. Flat details lie slightly in front of what
 * they cover, since surfaces sharing a plane would flicker. Floor and wall set take no parameters
 * and go through CachedMesh, while the turntable depends on its radius.
 */
#include "content/models/workshop_models.h"

#include "content/models/modelling.h"

// The wall and its furniture are built facing -z, with the wall at z = 0, and turned into place at the end.
namespace content {
namespace {

using namespace modelling;

constexpr float kWallDistance = 6.5f;
constexpr float kWallHeight = 5.6f;
constexpr float kLength = 16.0f;
constexpr float kMiddle = -1.0f;  ///< Along the way out.
constexpr Color kSlab = Color::Hex(0x7489A6);

Shape Floor() {
    // The layers are 0.008 apart: this dark slab at 0.012, the tiles at 0.02, the markings at
    // 0.028. Tiles of 1.45 by 1.55 on a grid of 1.5 by 1.6 let the slab show through as joints
    // 0.05 wide.
    Shape floor = Tile(15, kLength, kSlab.Shaded(0.86f)).At(0, 0.012f, 0);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 10; ++row) {
            floor += Tile(1.45f, 1.55f, kSlab.Shaded((column + row) % 2 == 0 ? 1.0f : 1.07f))
                         .At(1.5f * (float(column) - 4.5f), 0.02f, 1.6f * (float(row) - 4.5f));
        }
    }
    floor += Tile(15, 0.6f, kDangerStripe)
                 .Striped({1, 0, 1}, 0.4f, kDarkMetal)
                 .At(0, 0.028f, kLength * 0.5f - 0.3f);
    // The shift takes the floor's z range from -8..8 to -9..7. The chevrons are added after it, so
    // their 5.4 is already a final position.
    return floor.At(0, 0, kMiddle) +
           Chevron(1.8f, 0.9f, 0.4f, kCream).At(0, 0.028f, 5.4f).Repeated(2, {0, 0, 0.8f});
}

// The frame's front is at z = -0.07, the glass at -0.075 and the two bars at -0.1 and -0.095. The
// bars differ in depth so that their faces don't coincide where they cross.
Shape Window() {
    return Box({2.1f, 1.6f, 0.14f}, kCream, 0.04f) + Box({2.4f, 0.12f, 0.36f}, kCream).At(0, -0.82f, -0.06f) +
           Panel(1.86f, 1.36f, kGlass)
               .Banded({1, -1, 0}, 0.1f, 0.36f, Color::Hex(0xE4FAFF))
               .Graded(1, 0.85f)
               .At(0, 0, -0.075f) +
           Box({0.07f, 1.4f, 0.2f}, kCream) + Box({1.9f, 0.07f, 0.19f}, kCream);
}

Shape Wall() {
    const Color boards = Color::Hex(0xFFE3B3);
    // The boards' front is the plane z = 0. Panelling, rail and corner posts reach further out, to
    // -0.05, -0.1 and -0.2, so each covers the edge of what it overlaps.
    Shape wall = Box({kLength, kWallHeight - 1.2f, 0.4f}, boards)
                     .Striped(kRight, 0.5f, boards.Shaded(0.95f))
                     .Standing()
                     .At(0, 1.2f, 0.2f);
    wall += Box({kLength, 1.2f, 0.5f}, kTeal).Standing().Graded(0.75f).At(0, 0, 0.2f);
    wall += Box({kLength, 0.12f, 0.6f}, kCream).At(0, 1.24f, 0.2f);
    wall +=
        Box({0.45f, kWallHeight, 0.7f}, kBody, 0.07f).Standing().At(0, 0, 0.15f).Repeated(2, {kLength, 0, 0});
    // The negative pitch lowers the front edge of this canopy, and the extra unit of length makes
    // it overhang the wall by 0.5 at each end.
    wall += Box({kLength + 1, 0.14f, 1.9f}, kBody)
                .Striped(kRight, 0.85f, kCream)
                .Turned(-22, 0, 0)
                .At(0, kWallHeight + 0.1f, -0.3f);
    // The windows are added after the wall's shift, so they stand 4.7 to either side of the
    // turntable's middle, not of the wall's.
    return wall.At(kMiddle, 0, 0) + Window().At(0, 2.9f, 0).Repeated(2, {9.4f, 0, 0});
}

/// Of unit length, upright.
Shape Spanner(Color color) {
    const Shape jaw = Extrude({{-0.06f, 0.2f},
                               {0.06f, 0.2f},
                               {0.17f, 0.32f},
                               {0.15f, 0.5f},
                               {0.07f, 0.5f},
                               {0.06f, 0.36f},
                               {-0.06f, 0.36f},
                               {-0.07f, 0.5f},
                               {-0.15f, 0.5f},
                               {-0.17f, 0.32f}},
                              0.05f, color);
    // The shaft spans -0.2 to 0.2 and the jaws end at 0.5 and -0.5. A scale is therefore the
    // finished length: 0.6 gives a spanner 0.6 long.
    return jaw + jaw.Turned(0, 0, 180) + Box({0.12f, 0.4f, 0.05f}, color);
}

Shape ToolBoard() {
    Shape tools;
    for (int i = 0; i < 3; ++i)
        tools += Spanner(kChrome).Scaled(0.9f - 0.16f * float(i)).At(-1.05f + 0.36f * float(i), 0, 0);
    tools += (Box({0.08f, 0.8f, 0.06f}, kWood) + Box({0.4f, 0.18f, 0.14f}, kSteel, 0.03f).At(0, 0.34f, 0))
                 .At(0.16f, 0, 0);
    tools += (Box({0.04f, 0.45f, 0.04f}, kChrome).At(0, -0.16f, 0) +
              Box({0.12f, 0.3f, 0.1f}, kTrim, 0.03f).At(0, 0.2f, 0))
                 .At(0.58f, 0, 0);
    tools += Torus(0.2f, 0.06f, kDanger, 10, 4).AlongZ().At(1.02f, 0.05f, 0);
    return Box({2.9f, 1.3f, 0.1f}, kDarkWood, 0.03f) + Panel(2.74f, 1.14f, kDenim).At(0, 0, -0.055f) +
           tools.At(0, 0, -0.1f);
}

Shape Emblem() {
    return (Cylinder(0.8f, 0.1f, kBody, 20) + Cylinder(0.66f, 0.14f, kNavy, 20)).AlongZ() +
           Spanner(kTrim).Scaled(1.15f).Turned(0, 0, 45).At(0, 0, -0.1f) +
           Spanner(kCream).Scaled(1.15f).Turned(0, 0, -45).At(0, 0, -0.13f);
}

Shape Bunting(float span) {
    constexpr int kFlags = 9;
    const Color colors[] = {kBody, kTrim, kTeal, kDenim};
    // Maps 0..kFlags to a point on a parabola: both ends are at height 0 and the middle, step 4.5,
    // hangs 0.55 lower. String and flags share it, so the flags follow the sag.
    const auto along = [&](float step) {
        const float x = 2.0f * step / kFlags - 1.0f;
        return glm::vec3(x * span * 0.5f, 0.55f * (x * x - 1.0f), 0);
    };
    Shape bunting;
    for (int i = 0; i < kFlags; ++i) {
        const float step = float(i);
        bunting += Beam(along(step), along(step + 1), 0.025f, kNavy);
        // The corners run towards +x and then down, which turns the flag's face to -z, into the
        // room. The 0.1 and 0.9 leave gaps between neighbours.
        bunting +=
            Polygon({along(step + 0.1f), along(step + 0.9f), along(step + 0.5f) - kUp * 0.5f}, colors[i % 4]);
    }
    return bunting;
}

// The band is measured from the tin's middle, so it must be painted before Standing() moves the
// origin to the base.
Shape PaintTin(Color color) {
    return Cylinder(0.16f, 0.32f, kChrome, 8)
        .Smooth()
        .Banded(kUp, -0.11f, 0.1f, color)
        .Painted(color, Facing(kUp))
        .Standing();
}

// The top's surface is at 1.23 and the shelf's at 0.34, and what rests on them uses those heights.
// Change a board and its load must move too.
Shape Bench() {
    Shape bench = Box({3.0f, 0.16f, 1.1f}, kWood, 0.04f).At(0, 1.15f, 0) +
                  Box({2.7f, 0.08f, 0.9f}, kDarkWood).At(0, 0.3f, 0);
    bench += Box({0.14f, 1.1f, 0.14f}, kDarkWood).At(1.32f, 0.55f, 0.42f).MirroredX().MirroredZ();
    bench += Box({0.8f, 0.34f, 0.4f}, kDanger, 0.06f)
                 .Banded(kUp, 0.03f, 0.06f, kNavy)
                 .Turned(0, 12, 0)
                 .At(-0.8f, 1.4f, 0);
    bench += Pipe({{-0.96f, 1.55f, 0}, {-0.94f, 1.66f, 0}, {-0.66f, 1.66f, 0}, {-0.64f, 1.55f, 0}}, 0.025f,
                  kChrome, 4);
    bench += PaintTin(kBody).At(0.8f, 1.23f, 0.15f) + PaintTin(kBoost).At(1.15f, 1.23f, -0.1f);
    bench += Spanner(kChrome).Scaled(0.6f).Turned(90, 65, 0).At(0.15f, 1.25f, -0.2f);
    return bench + Box({0.7f, 0.42f, 0.6f}, kWood, 0.03f).At(0.7f, 0.55f, -0.1f) +
           PaintTin(kTrim).At(-0.6f, 0.34f, -0.25f).Repeated(2, {0.4f, 0, 0});
}

Shape ToolChest() {
    const Shape drawer = Box({1.02f, 0.22f, 0.06f}, kDanger.Shaded(0.82f)) +
                         Box({0.6f, 0.05f, 0.12f}, kChrome).At(0, 0.03f, -0.02f);
    // The drawers are spread evenly about 0.82, at 0.4, 0.68, 0.96 and 1.24, which keeps them
    // within the body's 0.17 to 1.47.
    return Box({1.2f, 1.3f, 0.8f}, kDanger, 0.06f).At(0, 0.82f, 0) +
           Box({1.1f, 0.04f, 0.7f}, kDarkMetal).At(0, 1.48f, 0) +
           drawer.At(0, 0.82f, -0.4f).Repeated(4, {0, 0.28f, 0}) +
           Cylinder(0.1f, 0.1f, kTyre, 8).AlongX().At(0.45f, 0.1f, 0.28f).MirroredX().MirroredZ();
}

Shape TyreStack(int count) {
    const Shape tyre =
        Lathe({{0.42f, 0}, {0.52f, 0.09f}, {0.52f, 0.25f}, {0.42f, 0.34f}, {0.26f, 0.32f, kTyre}, {0, 0.1f}},
              kTyre.Shaded(1.6f), 12)
            .Smooth();
    Shape stack;
    // Each tyre is 0.34 high but rises by 0.33, so it sinks slightly into the one below and leaves
    // no slit. The alternating offset makes the pile uneven.
    for (int i = 0; i < count; ++i) stack += tyre.At(i % 2 == 0 ? 0.04f : -0.04f, 0.33f * float(i), 0);
    return stack;
}

Shape FuelPump() {
    // Here Standing() comes first, so the bands are heights above the ground. Starting at -1 makes
    // sure the dark one takes in the very bottom.
    Shape pump = Box({0.9f, 1.9f, 0.6f}, kTrim, 0.12f)
                     .Standing()
                     .Banded(kUp, -1, 0.22f, kDarkMetal)
                     .Banded(kUp, 0.6f, 0.8f, kBody);
    pump += Box({0.6f, 0.5f, 0.06f}, kCream).At(0, 1.4f, -0.3f) +
            Panel(0.42f, 0.14f, kNavy).At(0, 1.44f, -0.335f);
    pump += Sphere(0.28f, kCream).Smooth().Banded(kUp, -0.07f, 0.07f, kBody).At(0, 2.14f, 0);
    return pump + Pipe({{0.44f, 1.6f, 0},
                        {0.66f, 1.4f, 0},
                        {0.72f, 0.6f, -0.1f},
                        {0.58f, 0.45f, -0.15f},
                        {0.5f, 1.1f, -0.2f}},
                       0.045f, kTyre);
}

// Along the wall, x here becomes z in the scene, and -z becomes +x. Nothing may reach beyond z =
// -2, or it would come within 4.5 of the scene's z axis.
Shape Workshop() {
    Shape set = Wall() + ToolBoard().At(0, 2.2f, -0.05f) + Emblem().At(0, 3.95f, -0.05f);
    set += Bunting(5.2f).At(0, 4.6f, -0.25f).Repeated(2, {7.0f, 0, 0});
    set += Bench().At(0, 0, -0.7f) + ToolChest().Turned(0, 8, 0).At(2.35f, 0, -0.7f) +
           FuelPump().At(3.7f, 0, -0.6f);
    set +=
        TyreStack(4).At(-2.2f, 0, -0.7f) + TyreStack(2).At(-2.9f, 0, -1.4f) + TyreStack(3).At(6.0f, 0, -0.8f);
    set += Barrel(kDenim, kCream).At(-3.5f, 0, -0.6f) + Barrel(kBody, kCream).At(-4.5f, 0, -0.9f);
    // Crates are centred on their origin, unlike the barrels, so each is raised by half its size;
    // the upper one is at 1.2 + 0.5 = 1.7.
    set += Crate(1.2f).At(-6.2f, 0.6f, -0.8f) + Crate(1.0f).Turned(0, 20, 0).At(-6.3f, 1.7f, -0.8f) +
           Crate(1.1f).At(-7.5f, 0.55f, -1.0f);
    set += TrafficCone().At(3.1f, 0, -1.6f) + TrafficCone().Turned(0, 30, 0).At(4.9f, 0, -1.4f);
    return set.Turned(0, -90, 0).At(-kWallDistance, 0, 0);
}

}  // namespace

std::shared_ptr<engine::Mesh> TurntableMesh(float radius) {
    constexpr int kSides = 48;
    const Color deck = Color::Hex(0xBCC8D8);
    // Numbers the faces round the rim and picks the even ones: angle 0 gives 24, the next face,
    // 7.5 degrees on, gives 25. Adding 1 keeps the number from going negative, and kSides must be
    // even for the pattern to close.
    const auto warningBlock = [&](const Shape::Face& face) {
        const glm::vec3 centre = face.Centre();
        return int((std::atan2(centre.z, centre.x) / engine::kPi + 1.0f) * kSides * 0.5f + 0.5f) % 2 == 0;
    };
    const Shape rim = Lathe({{radius - 0.06f, 0.055f}, {radius - 0.3f, 0.055f}}, kDangerStripe, kSides)
                          .Painted(kDarkMetal, warningBlock);
    const Shape plate = Lathe({{radius - 0.3f, 0.055f},
                               {radius - 0.38f, 0.04f, deck},
                               {radius * 0.62f, 0.04f, deck.Shaded(0.9f)},
                               {radius * 0.59f, 0.04f, deck},
                               {0, 0.04f}},
                              kSteel, kSides);
    const Shape edge = Lathe({{radius + 0.06f, 0.02f}, {radius - 0.06f, 0.055f}}, kDarkMetal, kSides);
    return (edge + rim + plate + Disc(0.055f, kSteel, 6).At(radius - 0.56f, 0.046f, 0).Around(16)).ToMesh();
}

std::shared_ptr<engine::Mesh> WorkshopFloorMesh() {
    return CachedMesh<Floor>();
}

std::shared_ptr<engine::Mesh> WorkshopMesh() {
    return CachedMesh<Workshop>();
}

}  // namespace content
