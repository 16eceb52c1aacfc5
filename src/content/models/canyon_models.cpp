/*
 * Models the scenery of the canyon: mesas, rocks, plants, wrecks and water towers, as fixed
 * variants that MakeCanyon sorts into lists. The builders work in world units with the ground at
 * height 0, and sink the feet of their shapes below it so that uneven land leaves no gap. Rocks
 * take a seed for their roughness, which lets one builder give several different shapes.
 * CanyonModels shares the finished set.
 */
#include "content/models/modelling.h"
#include "content/models/scenery_models.h"

namespace content {
namespace {

using namespace modelling;

constexpr Color kSandstone = Color::Hex(0xD9713F);
constexpr Color kPaleStone = Color::Hex(0xF2B279);
constexpr Color kDeepStone = Color::Hex(0xB9553A);
constexpr Color kCactus = Color::Hex(0x4FA35A);
constexpr Color kDryGrass = Color::Hex(0xB5A04A);

/// Rock in layers, from an outline of unit radius and height.
Shape Strata(const std::vector<LathePoint>& outline, glm::vec3 size, int seed) {
    // Roughness shifts points equally in all directions, so the unit outline is stretched to 3
    // high first and the final scale takes that out again. For a size of 22 by 18 by 17, a shift
    // of 0.06 becomes 1.32 along x but only 0.36 in height, which keeps the layers nearly level.
    return Lathe(outline, engine::Lerp(kCanyon.ground, kSandstone, 0.5f), 7)
        .Scaled(1, 3, 1)
        .Roughened(0.06f, seed)
        .Scaled(size.x, size.y / 3, size.z);
}

// The horizontal sizes are radii: 22 makes a foot about 46 across.
Shape Mesa(glm::vec3 size, int seed) {
    return Strata({{1.05f, -0.1f},
                   {0.72f, 0.28f, kDeepStone},
                   {0.68f, 0.5f, kPaleStone},
                   {0.64f, 0.6f, kSandstone},
                   {0.62f, 0.88f, kPaleStone},
                   {0.56f, 1},
                   {0, 1.02f}},
                  size, seed);
}

// The neck narrows to 0.26 just under a cap of 0.55, which at this size is a radius of 1.56 below
// one of 3.3.
Shape Hoodoo(int seed) {
    return Strata({{1, -0.1f},
                   {0.55f, 0.25f, kSandstone},
                   {0.42f, 0.5f, kPaleStone},
                   {0.4f, 0.6f, kSandstone},
                   {0.26f, 0.8f, kDeepStone},
                   {0.55f, 0.86f},
                   {0.45f, 0.98f, kPaleStone},
                   {0, 1}},
                  {6, 18, 6}, seed);
}

Shape Boulder(glm::vec3 size, Color color, int seed) {
    // Raised before it is scaled, so that the same share is buried at any size. At a height of 1.3
    // the rock reaches from about -0.78 to 1.82.
    return Lump(1, color, seed, 5).At(0, 0.4f, 0).Scaled(size.x, size.y, size.z).Graded(0.75f, 1.12f);
}

Shape CactusLimb(const std::vector<glm::vec3>& path, float radius) {
    return Pipe(path, radius, kCactus, 5);
}

// The arms leave the trunk from its axis, which hides their open ends. At a height of 5 they start
// at 1.9 and 2.75 and end at 3.6 and 4.05.
Shape Saguaro(float height, bool twoArms) {
    const auto arm = [](float from, float rise) {
        return CactusLimb(
            {{0, from, 0}, {0.85f, from + 0.1f, 0}, {1.1f, from + 0.45f, 0}, {1.1f, from + rise, 0}}, 0.28f);
    };
    Shape cactus =
        Lathe({{0.4f, -0.3f}, {0.46f, height - 0.45f}, {0.3f, height - 0.1f}, {0, height}}, kCactus, 6) +
        arm(height * 0.38f, 1.7f);
    // Not quite opposite the first arm, so that the two do not lie in one plane.
    if (twoArms) cactus += arm(height * 0.55f, 1.3f).Turned(0, 170, 0);
    return cactus.Graded(0.75f, 1.2f);
}

Shape BarrelCactus() {
    const Shape ball = Lump(0.7f, kCactus, 2).At(0, 0.5f, 0).Graded(0.75f, 1.2f) +
                       Cone(0.05f, 0.25f, Color::Hex(0xFF6FA5), 5, 0.26f).At(0, 1.22f, 0);
    return ball + Lump(0.42f, kCactus, 3, 5).At(0.9f, 0.25f, 0.2f);
}

Shape Tuft(Color color) {
    // Graded while it stands upright, so that the shade runs from root to tip in the leaning
    // copies too.
    const Shape blade = Spike(0.16f, 1.2f, color, 3).Graded(0.7f, 1.2f);
    return blade + blade.Turned(42, 0, 0).Around(6);
}

Shape DeadTree() {
    const Color bark = kDarkWood.Shaded(0.85f);
    const Shape bough = Spike(0.2f, 2.2f, bark, 4);
    // The boughs begin inside the trunk. The last and smallest grows from the first: that one
    // leans 48 degrees, and at x 0.75 it has climbed to about 2.26.
    return Spike(0.42f, 4.8f, bark, 5).Turned(0, 0, 6).At(0, -0.3f, 0) +
           bough.Turned(0, 0, -48).At(-0.1f, 1.5f, 0) +
           bough.Scaled(0.75f).Turned(20, 0, 55).At(-0.25f, 2.3f, 0) +
           bough.Scaled(0.45f).At(0.75f, 2.25f, 0);
}

Shape WreckedCar(Color paint, float pitch) {
    // Only the car is roughened; the loose panel joins it afterwards and stays flat.
    const Shape car = PlainCar(paint, kDarkMetal).Roughened(0.06f, 4) +
                      Box({1.2f, 0.06f, 1.5f}, kRust).Turned(0, 0, 38).At(1.35f, 1.5f, 0);
    return car.Turned(8, 0, pitch).At(0, -0.2f, 0);
}

Shape WreckedBus() {
    Shape bus = Box({7, 2.4f, 2.4f}, kTrim, 0.25f).Banded(kUp, -2, -0.6f, kRust) +
                Box({1.4f, 1.2f, 2}, kRust).Tapered(0.8f, 0.9f).At(4, -0.55f, 0);
    bus += FrontPanel(0.95f, 0.8f, kDarkMetal).At(0, 0.4f, 1.22f).Repeated(5, {1.25f, 0, 0}).MirroredZ();
    bus += FrontPanel(1.8f, 0.8f, kDarkMetal).Turned(0, 90, 0).At(3.52f, 0.45f, 0).MirroredX();
    // One cylinder is longer than the bus is wide, 2.6 against 2.4, and so makes the wheels on
    // both sides.
    bus += Cylinder(0.55f, 2.6f, kTyre, 7).AlongZ().At(2.4f, -1.15f, 0).MirroredX();
    // The bus is modelled about its own centre. Lifted by 1.1, its wheels have their centres about
    // level with the ground and are half buried.
    return bus.Turned(-8, 0, 9).At(0, 1.1f, 0);
}

Shape WaterTower() {
    // One leg and one brace that runs up to the next leg; the four turns close the frame.
    const Shape frame = Beam({1.9f, -0.5f, 1.9f}, {1.3f, 6, 1.3f}, 0.3f, kDarkWood) +
                        Beam({1.8f, 0.6f, 1.8f}, {-1.4f, 5, 1.4f}, 0.16f, kDarkWood);
    return frame.Around(4) + Lathe({{0, 6},
                                    {2.2f, 6},
                                    {2.2f, 7.2f, kCream},
                                    {2.2f, 8, kTeal},
                                    {2.2f, 9.2f, kRust},
                                    {2.6f, 9.2f},
                                    {0, 10.8f}},
                                   kTeal, 8);
}

CanyonScenery MakeCanyon() {
    return {
        .mesas = {Mesa({22, 18, 17}, 1), Mesa({13, 30, 12}, 2),
                  Mesa({17, 24, 15}, 3) + Mesa({9, 13, 9}, 4).At(13, 0, 4), Hoodoo(5)},
        .rocks = {Boulder({1.1f, 0.9f, 1}, kSandstone, 1), Boulder({2.4f, 1.3f, 1.8f}, kDeepStone, 2),
                  Boulder({1.8f, 2.6f, 1.7f}, kSandstone, 3) +
                      Boulder({1.1f, 0.9f, 1}, kPaleStone, 4).At(1.9f, 0, 0.7f)},
        .cacti = {Saguaro(5, true), Saguaro(3.6f, false), BarrelCactus()},
        .scrub = {Tuft(kDryGrass), Tuft(Color::Hex(0x7FA86B)), DeadTree()},
        .wrecks = {WreckedCar(kTeal, -7), WreckedCar(kRust, 16), WreckedBus()},
        .waterTowers = {WaterTower()},
    };
}

}  // namespace

std::shared_ptr<const CanyonScenery> CanyonModels() {
    return ForLevels<MakeCanyon>();
}

}  // namespace content
