/*
 * Sizes and poses the pieces of a track by the road's section at their distance.
 */
#include "content/levels/piece_site.h"

#include "engine/render/mesh.h"

namespace content {

glm::vec3 PieceSite::Size(glm::vec3 usual) const {
    const glm::vec3 planned(thing.width, thing.height, thing.length);
    // Chooses for each component: a planned (8, 0, 0) with a usual (5, 1.8, 2) gives (8, 1.8, 2).
    return glm::mix(planned, usual, glm::equal(planned, glm::vec3()));
}

engine::SceneObject& PieceSite::Add(std::string name, int layer, float right, float ahead) const {
    const Track::Section section = track.SectionAt(thing.at + ahead);
    engine::SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    object.GetTransform().SetPose(section.At(thing.offset + right), section.rotation);
    return object;
}

std::shared_ptr<engine::Mesh> PieceSite::Draped(std::shared_ptr<engine::Mesh> mesh,
                                                const engine::Transform& holder) const {
    // Long faces still cut the corners of a crest.
    constexpr float kLift = 0.05f;
    // Each point uses the section at its own distance, then moves into the holder's space, so the
    // holder must be posed first. The mesh is changed in place and must not be shared.
    for (glm::vec3& point : mesh->positions) {
        const Track::Section section = track.SectionAt(thing.at + point.z);
        point = holder.PointToLocal(section.At(thing.offset + point.x, point.y + kLift));
    }
    mesh->MarkChanged();
    return mesh;
}

engine::BoxCollider& AddStandingBox(engine::SceneObject& object, glm::vec3 size) {
    auto& box = object.Add<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCentre(engine::kUp * size.y * 0.5f);
    box.friction = 0.0f;
    return box;
}

}  // namespace content
