#include "content/models/modelling.h"

namespace content::modelling {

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
    return Polygon({{0, 0, z}, {x, 0, thickness - z}, {x, 0, -z}, {0, 0, z - thickness}}, color).MirroredX();
}

Shape Panel(float width, float height, Color color) {
    return Tile(width, height, color).Turned(-90, 0, 0);
}

std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = engine::kPi * float(i) / float(points);
        outline.push_back(glm::vec2(std::sin(angle), std::cos(angle)) *
                          (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

Shape Crate(float size) {
    const Color frame = Color::Hex(0xF0BE7C);
    const Color plank = Color::Hex(0xC98A4B);
    Shape side = Panel(0.8f, 0.8f, plank).Striped(kUp, 0.16f, plank.Shaded(0.88f)).At(0, 0, -0.44f);
    side += Box({0.98f, 0.13f, 0.06f}, frame.Shaded(0.94f)).Turned(0, 0, 45).At(0, 0, -0.445f);
    side += Box({0.74f, 0.15f, 0.15f}, frame).At(0, 0, -0.41f).Repeated(2, {0, 0.82f, 0});
    side += Box({0.15f, 0.74f, 0.15f}, frame).At(0.41f, 0, -0.41f);
    side += Box({0.2f, 0.2f, 0.2f}, kMetal).At(0.4f, 0, -0.4f).Repeated(2, {0, 0.8f, 0});
    const Shape lid = Tile(0.8f, 0.8f, kWood).Striped(kRight, 0.16f, kWood.Shaded(0.88f)).At(0, 0.46f, 0);
    return (side.Around(4) + lid + Tile(0.8f, 0.8f, plank).Turned(180, 0, 0).At(0, -0.46f, 0)).Scaled(size);
}

Shape Rocket() {
    Shape rocket = Lathe({{0, -0.5f},
                          {0.1f, -0.5f},
                          {0.08f, -0.4f, kCream},
                          {0.14f, -0.25f},
                          {0.14f, 0.16f, kDanger},
                          {0.11f, 0.33f},
                          {0, 0.5f}},
                         kDarkMetal, 8)
                       .Smooth();
    rocket += Extrude({{0.1f, -0.12f}, {0.28f, -0.34f}, {0.28f, -0.5f}, {0.08f, -0.38f}}, 0.03f, kDanger)
                  .Turned(0, 45, 0)
                  .Around(4);
    return rocket.AlongZ();
}

}  // namespace content::modelling
