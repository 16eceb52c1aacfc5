/*
 * Gives a mesh to the draw list one section at a time, each with the material in its slot, or the
 * plain one where the slot is missing or empty. Slots grow only when a material is set, so there
 * may be fewer of them than sections.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::SharedMaterial(int section) const {
    const bool isSet = section >= 0 && section < std::ssize(slots) && slots[section].material;
    return isSet ? slots[section].material : Material::Plain();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material, int section) {
    if (section >= std::ssize(slots)) slots.resize(section + 1);
    // Replacing the whole slot also clears `owned`, so the next `OwnMaterial` copies the new
    // material rather than changing a shared one. A negative section throws here.
    slots.at(section) = {std::move(material)};
}

Material& MeshRenderer::OwnMaterial(int section) {
    if (section >= std::ssize(slots) || !slots.at(section).owned) {
        SetMaterial(std::make_shared<Material>(*SharedMaterial(section)), section);
        // Has to follow `SetMaterial`, which clears it.
        slots[section].owned = true;
    }
    return *slots[section].material;
}

int MeshRenderer::MaterialCount() const {
    return std::max(static_cast<int>(slots.size()), mesh ? mesh->SectionCount() : 1);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().Matrix());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    for (int section = 0; section < mesh->SectionCount(); ++section) {
        // The item shares ownership of the mesh but only points to the material, so the slot must
        // keep that alive while the list is in use.
        list.Add({mesh, SharedMaterial(section).get(), GetTransform().Matrix(), section, castsShadows}, this);
    }
}

std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> drawn;
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!drawn) drawn = bounds;
        drawn->Include(bounds.min);
        drawn->Include(bounds.max);
    }
    return drawn;
}

MeshRenderer& AddMesh(SceneObject& object, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.SetMaterial(std::move(material));
    });
}

}  // namespace engine
