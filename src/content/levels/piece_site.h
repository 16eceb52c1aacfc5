#pragma once

#include <memory>
#include <string>

#include "content/levels/track.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The place on the track where one thing of a plan is built.
struct PieceSite {
    engine::SceneObject& parent;
    const Track& track;
    const Thing& thing;

    /// The plan's size (across, up, along), with `usual` for whatever it leaves open.
    glm::vec3 Size(glm::vec3 usual) const;

    /// A new object that stands on the road and faces along it, this far from the thing's middle.
    engine::SceneObject& Add(std::string name, int layer, float right = 0.0f, float ahead = 0.0f) const;

    /// Lays a flat mesh, made for a level floor, over the bends and slopes of the road.
    std::shared_ptr<engine::Mesh> Draped(std::shared_ptr<engine::Mesh> mesh,
                                         const engine::Transform& holder) const;
};

/// A box collider that stands on the object's origin.
engine::BoxCollider& AddStandingBox(engine::SceneObject& object, glm::vec3 size);

}  // namespace content
