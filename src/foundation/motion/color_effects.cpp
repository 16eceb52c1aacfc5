/*
 * Writes colours to mesh materials, either each frame from the game clock or when a random pick is
 * asked for.
 */
#include "foundation/motion/color_effects.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/random/random_picks.h"

void HDRColorBlink::OnFrame() {
    // With a period of 2, the blend is 0.5 at 0.5 s and 1 at 1 s. A period of 0 or less holds
    // `highColor`.
    const float blend = period > 0.0f ? engine::PingPong(2.0f * engine::time::Now() / period, 1.0f) : 0.0f;
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        renderer->OwnMaterial().SetColor(engine::property::kEmissionColor,
                                         engine::Lerp(highColor, lowColor, blend));
    }
}

void Colorise::SetColor() {
    if (rend && !color.empty()) rend->OwnMaterial().SetBaseColor(CollectionExtensions::Random(color));
}

void Colorise::OnCreate() {
    rend = Owner().Get<engine::MeshRenderer>();
    if (colorOnAwake) SetColor();
}
