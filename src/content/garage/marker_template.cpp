#include "content/garage/marker_template.h"

#include "content/garage/part_templates.h"
#include "content/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/target_handler.h"

namespace content {
namespace {

constexpr engine::Color kLegal = engine::Color::Hex(0x4ADE80);
constexpr engine::Color kAimedAt = engine::Color::Hex(0xFFD23F);
constexpr float kPulsesPerSecond = 1.4f;

/// Pulses, and lights up while letting go would fit the dragged part here. Its size never changes, so that
/// what takes a drop is exactly the outline drawn.
class MarkerGlow : public engine::Component {
public:
    std::shared_ptr<engine::Material> solid;
    std::shared_ptr<engine::Material> seenThrough;  ///< Shows a marker that the vehicle hides.

protected:
    void OnLateFrame() override {
        const bool aimedAt = AssembleManager::Instance->dragHandler->WouldFit(GetTransform());
        const float pulse =
            0.5f + 0.5f * std::sin(2.0f * engine::kPi * kPulsesPerSecond * engine::time::Now());
        const engine::Color color = aimedAt ? kAimedAt : kLegal;
        Light(*solid, color, aimedAt ? 0.95f : engine::Lerp(0.5f, 0.75f, pulse));
        Light(*seenThrough, color, aimedAt ? 0.45f : 0.2f);
    }

private:
    static void Light(engine::Material& material, engine::Color color, float alpha) {
        material.SetBaseColor(color.Shaded(0.35f).WithAlpha(alpha));
        material.SetColor(engine::property::kEmissionColor, color.Shaded(0.8f));
    }
};

std::shared_ptr<engine::Material> AddLayer(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh) {
    auto material = engine::Material::Make(engine::Shader::Lit, engine::colors::kClear);
    material->receivesShadows = false;
    engine::AddMesh(object, std::move(mesh), material).castsShadows = false;
    return material;
}

void FurnishMarker(engine::SceneObject& root, const std::shared_ptr<engine::Mesh>& mesh) {
    root.SetLayer(layers::kMarkers);
    root.Add<Target>();

    // The same triangles as the likeness, so that a ray through any point of its outline finds it.
    auto& outline = root.Add<engine::MeshCollider>();
    outline.SetTrigger(true);
    outline.SetMesh(mesh);

    engine::SceneObject& likeness = root.AddChild("Likeness");
    auto& glow = root.Add<MarkerGlow>();
    glow.solid = AddLayer(likeness, mesh);
    glow.seenThrough = AddLayer(likeness, mesh);
    glow.seenThrough->drawnOnTop = true;
}

}  // namespace

engine::ObjectTemplate MarkerTemplate(PartType type, int id) {
    return {"Marker", [type, id](engine::SceneObject& root) { FurnishMarker(root, WholeMeshOf(type, id)); }};
}

}  // namespace content
