#pragma once

#include "engine/engine.h"
#include "engine/scene/transform.h"

class WeaponBehaviour;
class ZombieBehaviour;

namespace test {

/// Settings with the game's manager and layers, for one scene that `build` makes.
engine::EngineSettings CombatScene(std::function<void()> build);

/// Walkable ground at height 0, and a zombie registry whose target is returned: it stands at the origin.
engine::Transform& BuildRangeGround();
/// A zombie facing the origin that has not spawned yet. It drops no coin, as there is no race to pay it.
ZombieBehaviour& AddRangeZombie(glm::vec3 position, int outfit = 0);
/// Four guns around the origin, facing forward, right, back and left, which open fire when the level starts.
engine::Refs<WeaponBehaviour> AddRangeTower();
void StartLevel();

/// The tower holding off zombies from all sides.
engine::EngineSettings ShootingRangeScene();

}  // namespace test
