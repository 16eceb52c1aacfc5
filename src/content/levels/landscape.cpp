#include "content/levels/landscape.h"

#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::Color;

LandscapeStyle Meadow() {
    constexpr Color kRail = palette::kCream;
    constexpr Color kSky = Color::Hex(0x4FA8E8);
    constexpr Color kFoot = Color::Hex(0xB9B4A8);
    return {.colors = palette::kMeadow,
            .highGround = Color::Hex(0xA5DB5C),
            .hillHeight = 22.0f,
            .centreLine = palette::kCream,
            .kerb = palette::kBody,
            .wall = {{0.0f, 0.0f},
                     {0.1f, 0.35f, {kFoot, kFoot}},
                     {0.1f, 0.85f, {kRail, kSky}},
                     {0.25f, 1.0f, {kRail, kSky}},
                     {0.6f, 1.0f, {kRail, kSky}},
                     {0.8f, -0.2f, {kFoot, kFoot}}},
            .sunEuler = {50.0f, -55.0f, 0.0f},
            .skyLight = engine::AtmosphereSettings().skyLight,
            .groundLight = Color::Hex(0x7C8468)};
}

LandscapeStyle Canyon() {
    constexpr Color kRock = Color::Hex(0xC8703F);
    constexpr Color kSeam = Color::Hex(0xE39558);
    constexpr Color kCap = Color::Hex(0xF3C98B);
    return {.colors = palette::kCanyon,
            .highGround = Color::Hex(0xD47F45),
            .hillHeight = 16.0f,
            .centreLine = palette::kCream,
            .kerb = palette::kTeal,
            .wall = {{0.0f, 0.0f},
                     {0.1f, 0.5f, {kRock, kRock.Shaded(0.93f)}},
                     {0.2f, 0.95f, {kSeam.Shaded(0.95f), kSeam}},
                     {0.45f, 1.15f, {kCap, kCap.Shaded(0.95f)}},
                     {1.1f, 1.15f, {kCap, kCap.Shaded(0.95f)}},
                     {1.5f, -0.2f, {kRock, kRock}}},
            .sun = {.color = Color::Hex(0xFFEBC8)},
            .sunEuler = {44.0f, -50.0f, 0.0f},
            .skyLight = Color::Hex(0xAE9FAE),
            .groundLight = Color::Hex(0x967660)};
}

LandscapeStyle Town() {
    constexpr Color kSlab = palette::kConcrete;
    constexpr Color kPavement = Color::Hex(0x7A8398);
    return {.colors = palette::kTown,
            .highGround = palette::kTown.ground,
            .hillHeight = 0.0f,
            .centreLine = palette::kTrim,
            .kerb = Color::Hex(0x7B6CF0),
            .wall = {{0.0f, 0.0f},
                     {0.25f, 0.35f, {kSlab.Shaded(0.85f), kSlab.Shaded(0.8f)}},
                     {0.3f, 1.0f, {kSlab, kSlab.Shaded(0.92f)}},
                     {0.65f, 1.0f, {palette::kTrim, kSlab}},
                     {0.8f, 0.1f, {kSlab, kSlab}},
                     {4.5f, 0.1f, {kPavement, kPavement.Shaded(0.94f)}},
                     {4.6f, -0.4f, {kSlab, kSlab}}},
            .sun = {.color = Color::Hex(0xFFD2B0), .intensity = 0.9f, .shadowStrength = 0.8f},
            .sunEuler = {42.0f, -35.0f, 0.0f},
            .skyLight = Color::Hex(0xA9A4DC),
            .groundLight = Color::Hex(0x85709A)};
}

}  // namespace

const LandscapeStyle& StyleOf(Landscape landscape) {
    static const std::array styles = {Meadow(), Canyon(), Town()};
    return styles.at(static_cast<std::size_t>(landscape));
}

void AddDaylight(Landscape landscape) {
    const LandscapeStyle& style = StyleOf(landscape);
    engine::SceneObject& sky = engine::CreateObject("Daylight");
    sky.GetTransform().SetEuler(style.sunEuler);
    sky.Add<engine::Sun>([&](engine::SunSettings& sun) { sun = style.sun; });
    sky.Add<engine::Atmosphere>([&](engine::Atmosphere& air) {
        air.zenith = style.colors.zenith;
        air.horizon = style.colors.horizon;
        air.skyLight = style.skyLight;
        air.groundLight = style.groundLight;
        air.fogStart = 80.0f;
        air.fogEnd = 190.0f;
    });
}

}  // namespace content
