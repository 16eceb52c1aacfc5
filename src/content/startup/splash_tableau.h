#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// Adds the models of the vehicle with which the game advertises itself.
void FurnishShowVehicle(engine::SceneObject& vehicle);

/// Adds the picture behind the title: a vehicle at the origin that tears along +z, with zombies after it. Its
/// children are shaded apart: the road, what is near it (the vehicle, the zombies and the roadside, within
/// the shadows), what is far off (in the fog), and the clouds.
engine::SceneObject& AddSplashTableau();

}  // namespace content
