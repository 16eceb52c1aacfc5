#pragma once

#include "engine/scene/object_template.h"
#include "game/vehicle/part_definitions.h"

namespace content {

/// Makes a weapon's template fight: projectile weapons become turrets, melee weapons get their tag, and what
/// spins does. `root` carries the `Weapon` and its collider; `spinner` shows the model's spinner, if it has
/// one.
void ArmWeapon(engine::SceneObject& root, const PartDefinition& weapon,
               engine::Ref<engine::Transform> spinner);

/// Adds a glowing bullet that points along +z.
void AddTracer(engine::SceneObject& object, float scale);

}  // namespace content
