/*
 * Holds the look of the three landscapes and lights a scene with one of them. A builder function
 * fills in a whole LandscapeStyle, StyleOf keeps the finished styles for the rest of the program,
 * and AddDaylight copies the sun, sky and light colours of one into a new scene object. Walls are
 * outlines, listed from the edge of the road outwards.
 */
#include "content/levels/landscape.h"

#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::Color;

// The outline starts 0.26 out from the road, which leaves room for the fence in front of the
// hedge. The first corner has no colours because no face ends at it, and the last one lies at
// -0.2, below the edge of the road, so that the back of the hedge leaves no gap above level
// ground. The sun is left out and keeps the defaults of SunSettings.
LandscapeStyle Meadow() {
    constexpr Color kHedge = Color::Hex(0x3E8C3A);
    constexpr Color kLeaves = Color::Hex(0x4FA344);
    constexpr Color kCrown = Color::Hex(0x5FB552);
    return {.colors = palette::kMeadow,
            .highGround = Color::Hex(0xA5DB5C),
            .hillHeight = 22.0f,
            .centreLine = palette::kCream,
            .kerb = palette::kBody,
            // A trimmed hedge behind a white post-and-rail fence.
            .wall = {{0.26f, 0.0f},
                     {0.3f, 0.8f, {kHedge, kHedge.Shaded(0.9f)}},
                     {0.45f, 1.12f, {kLeaves, kLeaves.Shaded(0.92f)}},
                     {0.95f, 1.18f, {kCrown, kCrown.Shaded(0.94f)}},
                     {1.1f, 0.92f, {kLeaves, kLeaves.Shaded(0.92f)}},
                     {1.2f, -0.2f, {kHedge, kHedge.Shaded(0.9f)}}},
            .wallDressing = WallDressing::Fence,
            .wallTrim = palette::kCream,
            .sunEuler = {50.0f, -55.0f, 0.0f},
            .skyLight = engine::AtmosphereSettings().skyLight,
            .groundLight = Color::Hex(0x7C8468)};
}

// Unlike the hedge, this wall begins right at the edge of the road. The sun names just its colour,
// so its other settings keep their defaults.
LandscapeStyle Canyon() {
    constexpr Color kRock = Color::Hex(0xC8703F);
    constexpr Color kSeam = Color::Hex(0xE39558);
    constexpr Color kCap = Color::Hex(0xF3C98B);
    return {.colors = palette::kCanyon,
            .highGround = Color::Hex(0xD47F45),
            .hillHeight = 16.0f,
            .centreLine = palette::kCream,
            .kerb = palette::kTeal,
            // Layered sandstone, with a pale cap.
            .wall = {{0.0f, 0.0f},
                     {0.1f, 0.42f, {kRock, kRock.Shaded(0.9f)}},
                     {0.2f, 0.62f, {kSeam.Shaded(0.92f), kSeam}},
                     {0.26f, 0.95f, {kRock.Shaded(1.06f), kRock.Shaded(0.96f)}},
                     {0.45f, 1.2f, {kSeam, kSeam.Shaded(0.95f)}},
                     {0.8f, 1.28f, {kCap, kCap.Shaded(0.95f)}},
                     {1.15f, 1.15f, {kCap.Shaded(0.97f), kCap}},
                     {1.5f, -0.2f, {kRock, kRock}}},
            .wallDressing = WallDressing::Rock,
            .wallTrim = kRock.Shaded(1.06f),
            .sun = {.color = Color::Hex(0xFFEBC8)},
            .sunEuler = {44.0f, -50.0f, 0.0f},
            .skyLight = Color::Hex(0xAE9FAE),
            .groundLight = Color::Hex(0x967660)};
}

// The town is flat: its hills have no height, and its high ground has the colour of the ground.
// The outline goes on behind the barrier as a pavement, from 0.78 to 4.5 out at a height of 0.1,
// before it drops to -0.4.
LandscapeStyle Town() {
    constexpr Color kSlab = palette::kConcrete;
    constexpr Color kPavement = Color::Hex(0x7A8398);
    // Concrete barriers in panels, with a reflecting band along their upper edge.
    return {.colors = palette::kTown,
            .highGround = palette::kTown.ground,
            .hillHeight = 0.0f,
            .centreLine = palette::kTrim,
            .kerb = Color::Hex(0x7B6CF0),
            .wall = {{0.0f, 0.0f},
                     {0.05f, 0.12f, {kSlab.Shaded(0.7f), kSlab.Shaded(0.68f)}},
                     {0.22f, 0.4f, {kSlab.Shaded(0.86f), kSlab.Shaded(0.82f)}},
                     {0.26f, 0.68f, {kSlab, kSlab.Shaded(0.93f)}},
                     {0.29f, 0.9f, {palette::kTrim, palette::kTrim.Shaded(0.94f)}},
                     {0.38f, 1.0f, {kSlab.Shaded(1.04f), kSlab.Shaded(0.97f)}},
                     {0.6f, 1.0f, {kSlab.Shaded(1.08f), kSlab}},
                     {0.68f, 0.92f, {kSlab, kSlab.Shaded(0.93f)}},
                     {0.78f, 0.1f, {kSlab, kSlab}},
                     {4.5f, 0.1f, {kPavement, kPavement.Shaded(0.94f)}},
                     {4.6f, -0.4f, {kSlab, kSlab}}},
            .wallDressing = WallDressing::Barrier,
            .wallTrim = Color::Hex(0x454B5A),
            .sun = {.color = Color::Hex(0xFFD2B0), .intensity = 0.9f, .shadowStrength = 0.8f},
            .sunEuler = {42.0f, -35.0f, 0.0f},
            .skyLight = Color::Hex(0xA9A4DC),
            .groundLight = Color::Hex(0x85709A)};
}

}  // namespace

const LandscapeStyle& StyleOf(Landscape landscape) {
    // Built on the first call and indexed by the enum, so the order here must match that of
    // Landscape. A value without an entry makes at() throw.
    static const std::array styles = {Meadow(), Canyon(), Town()};
    return styles.at(static_cast<std::size_t>(landscape));
}

void AddDaylight(Landscape landscape) {
    const LandscapeStyle& style = StyleOf(landscape);
    engine::SceneObject& sky = engine::CreateObject("Daylight");
    sky.GetTransform().SetEuler(style.sunEuler);
    // Replaces all the sun's settings, not just those that the style names.
    sky.Add<engine::Sun>([&](engine::SunSettings& sun) { sun = style.sun; });
    sky.Add<engine::Atmosphere>([&](engine::Atmosphere& air) {
        air.zenith = style.colors.zenith;
        air.horizon = style.colors.horizon;
        air.skyLight = style.skyLight;
        air.groundLight = style.groundLight;
        // The fog is the same in every landscape. Props stop being drawn at 140, between these two
        // distances.
        air.fogStart = 80.0f;
        air.fogEnd = 190.0f;
    });
}

}  // namespace content
