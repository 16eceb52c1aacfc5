#pragma once

#include "content/levels/landscape.h"
#include "content/levels/track.h"

namespace content {

/// Adds what is seen of the road: asphalt, markings, kerbs, walls, verges and the water of its fords.
void AddRoadSurface(engine::SceneObject& parent, const Track& track, const LandscapeStyle& style);

/// Adds what is felt of it: the ground, walls too high to jump, the water's triggers, and the surface that
/// zombies walk on.
void AddRoadColliders(engine::SceneObject& parent, const Track& track);

}  // namespace content
