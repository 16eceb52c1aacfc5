#include "content/models/modelling.h"
#include "content/models/part_models.h"
#include "engine/render/texture.h"

// Round wheels are built lying down, outer face up, and stood on their rims at the end.
namespace content {
namespace {

using namespace modelling;

/// How far a wheel's origin is above the ground.
constexpr float kRideHeight = 0.5f;
// Outer radii by the wheel's level. Wheels beside neighbouring cells stand a cell apart, so none is wider
// than half a cell, or the tyres of two would run into each other.
constexpr float kBasicRadius = 0.368f;
constexpr float kMediumRadius = 0.424f;
constexpr float kLargeRadius = 0.494f;
constexpr int kTyreSides = 12;
/// Lighter than the tread, so that a tyre keeps its form in shadow.
constexpr Color kSidewall = kTyre.Shaded(1.45f);

/// A tyre with bulging walls, on a dished rim.
Shape Tyre(float radius, float width, float rimRadius, Color rim, Color dish, Color wall = kSidewall) {
    const float half = width * 0.5f;
    return Lathe({{0, -half},
                  {radius - 0.08f, -half},
                  {radius, 0.08f - half, kTyre},
                  {radius, half - 0.08f, kSidewall},
                  {radius - 0.08f, half - 0.01f, wall},
                  {rimRadius, half + 0.015f, rim},
                  {rimRadius - 0.045f, half + 0.015f},
                  {rimRadius - 0.07f, half - 0.07f, dish},
                  {0, half - 0.07f}},
                 kSidewall, kTyreSides)
        .Smooth();
}

/// A block of tread whose outer face is at `radius`.
Shape Lug(float radius, float across, float along, float depth) {
    return Box({along, depth, across}, kSidewall)
        .Tapered(0.72f, 0.9f)
        .Bottomless()
        .AlongZ()
        .At(0, 0, radius - depth * 0.5f);
}

Shape Spokes(int count, float length, float width, float height, Color color) {
    return Box({width, 0.05f, length}, color)
        .Tapered(0.6f, 1)
        .Bottomless()
        .At(0, height, length * 0.5f)
        .Around(count);
}

Shape Hub(float radius, float height, Color color) {
    return Lathe({{radius, height - 0.12f}, {radius * 0.8f, height}, {0, height + 0.02f}}, color, 6);
}

/// A shaft, and the bracket that holds it under the body; `lift` is the wheel's centre above its origin.
Shape Axle(float lift) {
    return Rod({0, 0, 0}, {-0.5f, 0, 0}, 0.07f, kSteel) +
           Box({0.22f, 0.3f, 0.26f}, kDarkMetal).Tapered(1.2f, 1.5f).At(-0.44f, 0.03f - lift * 0.5f, 0);
}

WheelModel Finish(const Shape& lying, float radius) {
    const glm::vec3 centre{0, radius - kRideHeight, 0};
    const Shape tire = lying.AlongX();
    const Shape whole = tire.At(centre);
    return {tire.ToMesh(), Axle(centre.y).ToMesh(), nullptr, whole.ToMesh(), centre, whole.Extent()};
}

WheelModel Basic() {
    Shape wheel = Tyre(0.35f, 0.32f, 0.22f, kCream, kCream.Shaded(0.9f)) + Hub(0.085f, 0.17f, kBody);
    wheel += Disc(0.032f, kMetal, 6).At(0, 0.094f, 0.12f).Around(5);
    return Finish(wheel + Lug(kBasicRadius, 0.2f, 0.12f, 0.07f).Around(10), kBasicRadius);
}

WheelModel Medium() {
    Shape wheel = Tyre(0.395f, 0.4f, 0.26f, kTrim, kDarkMetal) + Spokes(5, 0.22f, 0.11f, 0.17f, kTrim);
    wheel += Hub(0.095f, 0.23f, kChrome) + Lug(kMediumRadius, 0.35f, 0.18f, 0.13f).Around(11);
    return Finish(wheel, kMediumRadius);
}

WheelModel Large() {
    Shape wheel = Tyre(0.445f, 0.52f, 0.3f, kBody, kBody.Shaded(0.7f)) + Hub(0.13f, 0.3f, kChrome);
    wheel += Rivet(0.035f).At(0, 0.19f, 0.17f).Around(6);
    const Shape lug = Lug(kLargeRadius, 0.26f, 0.22f, 0.15f);
    wheel += (lug.Turned(0, 0, 12).At(0, 0.1f, 0) + lug.Turned(0, 0, -12).At(0, -0.1f, 0).Turned(0, 22.5f, 0))
                 .Around(8);
    return Finish(wheel, kLargeRadius);
}

/// A paddle wheel behind a lifebuoy.
WheelModel Boat() {
    const auto everyThirdSide = [](const Shape::Face& face) {
        const float turns = std::atan2(face.Centre().z, face.Centre().x) / (2 * engine::kPi) + 1;
        return engine::RoundToInt(turns * 12) % 3 == 0;
    };
    Shape wheel =
        Torus(0.3f, 0.125f, kCream, 12, 6).Painted(kDanger, everyThirdSide).Smooth().At(0, 0.17f, 0);
    wheel += Cylinder(0.36f, 0.38f, kDenim, 10).Smooth().At(0, -0.05f, 0) + Hub(0.1f, 0.25f, kCoin);
    wheel += Box({0.06f, 0.34f, 0.2f}, kBoost).At(0, -0.06f, kMediumRadius - 0.1f).Around(10);
    return Finish(wheel, kMediumRadius);
}

WheelModel Racing() {
    Shape wheel =
        Tyre(kMediumRadius, 0.54f, 0.33f, kChrome, kNavy, kBoost) + Spokes(8, 0.29f, 0.06f, 0.25f, kChrome);
    wheel += Spike(0.1f, 0.2f, kBody, 6).At(0, 0.25f, 0);
    return Finish(wheel.Banded(kUp, -0.025f, 0.025f, kBoost), kMediumRadius);
}

constexpr float kBeltWidth = 0.5f;

/// The path of the treads' belt in z and y, running forward along the top.
const std::vector<glm::vec2>& BeltPath() {
    static const std::vector<glm::vec2> path = {{-0.72f, 0.36f},  {0.72f, 0.36f},  {0.9f, 0.28f},
                                                {0.98f, 0.1f},    {0.94f, -0.08f}, {0.64f, -0.45f},
                                                {0.52f, -0.5f},   {-0.52f, -0.5f}, {-0.64f, -0.45f},
                                                {-0.94f, -0.08f}, {-0.98f, 0.1f},  {-0.9f, 0.28f}};
    return path;
}

/// The belt's outer skin and its two edges; v counts a whole number of links, so the loop has no seam.
Shape Belt(int links) {
    const auto& path = BeltPath();
    float length = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i)
        length += glm::distance(path[i], path[(i + 1) % path.size()]);

    Shape half;
    float v = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec2& from = path[i];
        const glm::vec2& to = path[(i + 1) % path.size()];
        const float nextV = v + float(links) * glm::distance(from, to) / length;
        const auto strip = [&](float innerX, float outerShrink) {
            const auto corner = [](float x, glm::vec2 p, float along) {
                return Shape::Corner{{x, p.y, p.x}, engine::colors::kWhite, {x / kBeltWidth + 0.5f, along}};
            };
            const float edge = kBeltWidth * 0.5f;
            return Shape::Face{{corner(innerX, from, v), corner(innerX, to, nextV),
                                corner(edge, to * outerShrink, nextV), corner(edge, from * outerShrink, v)}};
        };
        half.faces.push_back(strip(0.0f, 1.0f));
        half.faces.push_back(strip(kBeltWidth * 0.5f, 0.86f));
        v = nextV;
    }
    return half.MirroredX();
}

WheelModel Treads() {
    const auto roller = [](float radius, Color color) {
        return Lathe({{radius, 0.18f}, {radius, 0.27f}, {radius * 0.6f, 0.28f, kDarkMetal}, {0, 0.31f}},
                     color, 8)
            .AlongX();
    };
    Shape side = roller(0.19f, kTrim).At(0, 0.09f, 0.66f).MirroredZ();
    side += roller(0.155f, kSteel).At(0, -0.26f, 0).Repeated(3, {0, 0, 0.38f});
    Shape frame =
        side.MirroredX() + Profile(BeltPath(), kBeltWidth - 0.02f, kDarkMetal).Scaled(1, 0.95f, 0.95f);
    frame += Profile({{-0.42f, 0.26f}, {0.42f, 0.26f}, {0.3f, -0.06f}, {-0.3f, -0.06f}}, 0.58f, kBody, 0.03f);

    const glm::vec3 centre{0, 0, -0.5f};
    const Shape whole = (frame + Belt(1).Painted(kTyre).Striped(kForward, 0.11f, kMetal)).At(centre);
    const Shape axles = Axle(0.0f).Repeated(2, {0, 0, 1});
    return {frame.ToMesh(), axles.ToMesh(), Belt(20).ToMesh(), whole.ToMesh(), centre, whole.Extent()};
}

ByName<WheelModel> MakeWheels() {
    return {{"BasicWheel", Basic()}, {"MediumWheel", Medium()}, {"LargeWheel", Large()},
            {"BoatWheel", Boat()},   {"RacingWheel", Racing()}, {"Treads", Treads()}};
}

std::shared_ptr<engine::Texture> MakeTreadTexture() {
    constexpr int kRows = 8;
    auto texture = std::make_shared<engine::Texture>(1, kRows, kTyre);
    texture->wrap = engine::Texture::Wrap::Repeat;
    for (int row = 0; row < kRows / 2; ++row) texture->SetPixel(0, row, kMetal);
    return texture;
}

}  // namespace

const WheelModel& WheelModelOf(std::string_view name) {
    return Named(Cached<MakeWheels>(), name);
}

std::shared_ptr<engine::Texture> TreadTexture() {
    return Cached<MakeTreadTexture>();
}

}  // namespace content
