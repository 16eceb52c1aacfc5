/*
 * Flattens the enabled mesh renderers of a hierarchy into a list of mesh sections, each with its
 * material and its placement relative to the root, then gives that list to a texture as an
 * immutable source to draw from.
 */
#include "engine/render/portrait.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Portrait::Add(const SceneObject& root) {
    // Cancels the root's own placement, so the pieces come out alike wherever it stands or turns.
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
    std::erase_if(portrait.pieces,
                  [](const Portrait::Piece& piece) { return !piece.mesh || piece.mesh->indices.empty(); });
    const glm::ivec2 size = portrait.size;
    auto texture = std::make_shared<Texture>(size, std::make_shared<const Portrait>(std::move(portrait)));
    texture->filter = Texture::Filter::Mipmapped;
    return texture;
}

}  // namespace engine
