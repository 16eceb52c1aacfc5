#pragma once

#include "engine/scene/object_template.h"

namespace content {

/// Makes a weapon's template fight: guns become turrets, melee weapons get their tag, and what spins does.
/// `root` carries the `Weapon` and its collider; `spinner` shows the model's spinner, if it has one.
void ArmWeapon(engine::SceneObject& root, int id, engine::Ref<engine::Transform> spinner);

/// Adds a glowing bullet that points along +z.
void AddTracer(engine::SceneObject& object, float scale);

}  // namespace content
