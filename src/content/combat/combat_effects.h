#pragma once

#include "content/sounds/sounds.h"
#include "engine/scene/object_template.h"

// Each call makes a new template, with a particle system at its root. All are over in half a second.
namespace content {

/// It points along +z, and moves with its parent.
engine::ObjectTemplate MuzzleFlashTemplate(float size, Sound sound);
/// A bullet's sparks, which leave the sound to what was hit.
engine::ObjectTemplate SparksTemplate();
engine::ObjectTemplate ExplosionTemplate();
/// For the place where a zombie stood. It destroys itself.
engine::ObjectTemplate ZombieSplatTemplate();

/// Plays the sound whenever the object is switched on, fading to nothing at `range` world units from the
/// listener, or heard everywhere alike with 0.
void AddOpeningSound(engine::SceneObject& object, Sound sound, float range = 0.0f);
/// Keeps the object turning about one of its own axes.
void Spin(engine::SceneObject& object, glm::vec3 axis, float secondsPerTurn);

}  // namespace content
