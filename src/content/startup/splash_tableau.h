#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// Adds the models of the vehicle with which the game advertises itself.
void FurnishShowVehicle(engine::SceneObject& vehicle);

/// Adds the picture behind the title: a vehicle at the origin that tears along +z, with zombies after it. Its
/// children are its road, scenery, clouds, vehicle and zombies.
engine::SceneObject& AddSplashTableau();

}  // namespace content
