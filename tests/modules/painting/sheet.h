/*
 * Gives the painting tests a sheet to click on and simple textures to paint with and compare. A
 * test names a spot by uv, OnScreen turns it into the screen point to click, and Picture shows
 * what the material holds afterwards. A Sheet adds its camera and renderer to the engine, which
 * must therefore be running already.
 */
#pragma once

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "modules/painting/paint_brush.h"
#include "scenes/painting_scenes.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace test {

/// A unit sheet under a camera, in the running engine.
struct Sheet {
    engine::Camera& camera = AddCamera({0, 3, -0.5f}, {});
    engine::MeshRenderer& renderer = AddSheet(1.0f);

    // The sheet is centred on the origin, so uv 0 to 1 becomes -0.5 to 0.5 on x and z. A uv
    // outside that range gives a point beside the sheet, for a deliberate miss.
    glm::vec2 OnScreen(glm::vec2 uv) const { return camera.WorldToScreen({uv.x - 0.5f, 0.0f, uv.y - 0.5f}); }
    const engine::Texture& Picture() const { return *renderer.SharedMaterial()->BaseMap(); }
};

inline glm::vec2 ScreenPointOver(glm::vec3 worldPoint) {
    return engine::Camera::Main()->WorldToScreen(worldPoint);
}

inline std::shared_ptr<const texture_painting::PaintBrush> SolidBrush() {
    return std::make_shared<texture_painting::PaintBrush>(
        std::make_shared<engine::Texture>(2, 2, engine::colors::kWhite));
}

inline int CountTexels(const engine::Texture& texture, engine::Color color) {
    // Matches whole Color32 values exactly, so a partly blended texel is not counted.
    return static_cast<int>(std::ranges::count(texture.Pixels(), engine::Color32::From(color)));
}

/// `color` in the columns left of the middle, and transparent black in the rest.
inline std::shared_ptr<engine::Texture> LeftHalf(int side, engine::Color color) {
    auto texture = std::make_shared<engine::Texture>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side / 2; ++x) texture->SetPixel(x, y, color);
    }
    return texture;
}

}  // namespace test
