/*
 * Keeps models of different types on one shared shelf, and builds small shapes by chaining
 * operations of the kit. Starting a round clears the mark on every slot, `Take` sets it again
 * while a level is built, and the end of the round erases the slots still unmarked. The shape
 * functions use none of that state.
 */
#include "content/models/modelling.h"

#include <map>

namespace content::modelling {

namespace shelf {
namespace {

// The value has lost its type so that one map can hold every model. `ForLevels` casts it back,
// which is right because each key belongs to one `Make`.
struct Slot {
    std::shared_ptr<const void> value;
    bool asked = true;
};

/// A map, so that a slot stays where it is while the model that fills it asks for others.
engine::Static<std::map<const void*, Slot>> slots;

}  // namespace

// A new key gets an empty slot, which the caller fills through the returned reference. The
// reference must not be kept past the end of a round, which may erase the slot.
std::shared_ptr<const void>& Take(const void* key) {
    Slot& slot = (*slots)[key];
    slot.asked = true;
    return slot.value;
}

LevelRound::LevelRound() {
    // Rounds share these marks, so they must follow one another: one begun inside another would
    // clear what the outer one has gathered.
    for (auto& [key, slot] : *slots) slot.asked = false;
}

LevelRound::~LevelRound() {
    // Only the shelf's own reference is dropped, so a model that someone still holds lives on.
    std::erase_if(*slots, [](const auto& entry) { return !entry.second.asked; });
}

int Count() {
    return static_cast<int>(slots->size());
}

}  // namespace shelf

std::function<bool(const Shape::Face&)> Facing(glm::vec3 direction, float withinDegrees) {
    return [=](const Shape::Face& face) { return engine::Angle(face.Normal(), direction) < withinDegrees; };
}

Shape Rivet(float radius, Color color) {
    return Lathe({{radius, 0}, {0, radius * 0.7f}}, color, 5).Smooth();
}

Shape Headlamp(float radius, Color lens) {
    return Lathe({{0, -0.9f}, {1, -0.3f}, {1, 0.25f}, {0.78f, 0.25f, lens}, {0, 0.5f}}, kChrome, 8)
        .Smooth()
        .Scaled(radius)
        .AlongZ();
}

Shape PipeEnd(float radius, float length, Color color) {
    return Lathe({{radius * 0.85f, 0}, {radius, length}, {radius * 0.7f, length, kTyre}, {0, length * 0.6f}},
                 color, 8)
        .Smooth();
}

Shape Spike(float radius, float length, Color color, int sides) {
    return Lathe({{radius, 0}, {0, length}}, color, sides);
}

Shape Chevron(float width, float depth, float thickness, Color color) {
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    // Half the outline, then mirrored. Thickness is measured along z: a depth of 2 and a thickness
    // of 0.5 put the tip at 1, the notch at 0.5 and the arm's end between -0.5 and -1.
    return Polygon({{0, 0, z}, {x, 0, thickness - z}, {x, 0, -z}, {0, 0, z - thickness}}, color).MirroredX();
}

Shape Panel(float width, float height, Color color) {
    return Tile(width, height, color).Turned(-90, 0, 0);
}

Shape FrontPanel(float width, float height, Color color) {
    return Tile(width, height, color).AlongZ();
}

std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the two radii, starting with a tip straight up: 5 points give
        // 10 corners, 36 degrees apart.
        const float angle = engine::kPi * float(i) / float(points);
        outline.push_back(glm::vec2(std::sin(angle), std::cos(angle)) *
                          (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

Shape Lump(float radius, Color color, int seed, int sides) {
    return Lathe({{0, -0.85f}, {0.82f, -0.55f}, {1, 0.1f}, {0.62f, 0.72f}, {0, 0.92f}}, color, sides)
        .Warped([&](glm::vec3 point) {
            // The twist grows with height: seed 2 turns the ring at 0.1 by 4.5 + 74 = 78.5
            // degrees. It and the roughening come before the scaling, so they keep their
            // proportions at any radius.
            return engine::AngleAxis(point.y * 45.0f + float(seed) * 37.0f, kUp) * point;
        })
        .Roughened(0.1f, seed)
        .Scaled(radius);
}

Shape LeafyTree(Color leaves, int seed) {
    const Shape crown =
        Lump(2.0f, leaves, seed).At(0, 4.1f, 0) + Lump(1.3f, leaves, seed + 1, 5).At(1.4f, 3.1f, 0.5f);
    return Lathe({{0.42f, -0.4f}, {0.24f, 3.0f}}, kDarkWood, 5) + crown.Graded(0.72f, 1.15f);
}

Shape PlainCar(Color paint, Color windows) {
    Shape car = Box({4, 0.8f, 1.8f}, paint).Tapered(0.95f, 0.92f).At(0, 0.7f, 0);
    car += Box({2.3f, 0.7f, 1.6f}, windows)
               .Tapered(0.66f, 0.85f)
               .Painted(paint, Facing(kUp))
               .At(-0.25f, 1.45f, 0);
    car += Box({4.2f, 0.2f, 1.7f}, kSteel).At(0, 0.42f, 0);
    const Shape wheel =
        Lathe({{0.42f, 0.6f}, {0.42f, 0.96f}, {0, 0.96f}}, kTyre, 7) + Disc(0.2f, kChrome, 5).At(0, 0.98f, 0);
    return car.Bottomless() + wheel.AlongZ().At(1.25f, 0.4f, 0).MirroredX().MirroredZ();
}

Shape Crate(float size) {
    const Color frame = Color::Hex(0xF0BE7C);
    const Color plank = Color::Hex(0xC98A4B);
    // Each side brings one corner post and its two corner blocks, so four turns fill every corner
    // once. The blocks reach 0.4 + 0.1 = 0.5, which makes `size` the outer width.
    Shape side = Panel(0.8f, 0.8f, plank).Striped(kUp, 0.16f, plank.Shaded(0.88f)).At(0, 0, -0.44f);
    side += Panel(0.98f, 0.14f, frame.Shaded(0.94f)).Turned(0, 0, 45).At(0, 0, -0.47f);
    side += Box({0.74f, 0.15f, 0.15f}, frame).At(0, 0, -0.41f).Repeated(2, {0, 0.82f, 0});
    side += Box({0.15f, 0.74f, 0.15f}, frame).At(0.41f, 0, -0.41f);
    side += Box({0.2f, 0.2f, 0.2f}, kMetal).At(0.4f, 0, -0.4f).Repeated(2, {0, 0.8f, 0});
    const Shape lid = Tile(0.8f, 0.8f, kWood).Striped(kRight, 0.16f, kWood.Shaded(0.88f)).At(0, 0.46f, 0);
    return (side.Around(4) + lid + Tile(0.8f, 0.8f, plank).Turned(180, 0, 0).At(0, -0.46f, 0)).Scaled(size);
}

Shape Barrel(Color color, Color band) {
    // The profile turns back down from the rim at 1.25 to a lid sunk to 1.19, and the cap lies
    // 0.01 above that lid.
    return Lathe({{0.44f, 0},
                  {0.5f, 0.36f, band},
                  {0.52f, 0.44f},
                  {0.52f, 0.8f, color},
                  {0.5f, 0.88f},
                  {0.45f, 1.25f},
                  {0.39f, 1.25f, color.Shaded(0.75f)},
                  {0.38f, 1.19f},
                  {0, 1.19f}},
                 color, 10)
               .Smooth()
               .Graded(0.82f) +
           Disc(0.08f, kChrome, 6).At(0.18f, 1.2f, 0);
}

Shape TrafficCone() {
    return Lathe({{0.29f, 0.08f}, {0.21f, 0.38f, kCream}, {0.145f, 0.62f, kFlame}, {0.07f, 0.9f}, {0, 0.9f}},
                 kFlame, 8)
               .Smooth() +
           Box({0.7f, 0.09f, 0.7f}, kFlame.Shaded(0.85f)).Tapered(0.92f, 0.92f).Standing().Bottomless();
}

Shape Chequers(int columns, int rows, float size) {
    Shape board;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            board += Tile(size, size, (column + row) % 2 == 0 ? kTyre : engine::colors::kWhite)
                         .At(size * float(column), 0, size * float(row));
        }
    }
    return board.At(-board.Extent().Centre());
}

}  // namespace content::modelling
