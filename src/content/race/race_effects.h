#pragma once

#include "content/sounds/sounds.h"
#include "engine/scene/object_template.h"

namespace engine {
class ParticleSystem;
}

namespace content {

/// A burst of sparks with the sound of a crash, each time that an instance is activated.
engine::ObjectTemplate SparkTemplate();

/// The smoke of a wrecked part, on a new child that is inactive.
engine::SceneObject& AddFumes(engine::SceneObject& parent, glm::vec3 position);
/// Drops that fly along the forward of a new child, once they are played.
engine::ParticleSystem& AddSpray(engine::SceneObject& parent);
/// Foam that is left behind on the water, likewise.
engine::ParticleSystem& AddFoam(engine::SceneObject& parent);

/// Plays a sound when the vehicle enters the object's trigger, once for all its parts.
void SoundOnEntry(engine::SceneObject& trigger, Sound sound);

}  // namespace content
