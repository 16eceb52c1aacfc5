#include "engine/render/portrait.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Portrait::Add(const SceneObject& root) {
    const glm::mat4 toRoot = glm::inverse(root.GetTransform().Matrix());
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        const glm::mat4 matrix = toRoot * renderer->GetTransform().Matrix();
        for (int section = 0; section < renderer->mesh->SectionCount(); ++section) {
            pieces.push_back({renderer->mesh, renderer->SharedMaterial(section), matrix, section});
        }
    }
}

std::shared_ptr<Texture> RenderToTexture(Portrait portrait) {
    auto texture = std::make_shared<Texture>(portrait.size.x, portrait.size.y);
    texture->filter = Texture::Filter::Mipmapped;
    std::erase_if(portrait.pieces,
                  [](const Portrait::Piece& piece) { return !piece.mesh || piece.mesh->indices.empty(); });
    if (!portrait.pieces.empty()) texture->portrait = std::make_shared<Portrait>(std::move(portrait));
    return texture;
}

}  // namespace engine
