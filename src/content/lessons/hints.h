#pragma once

#include "engine/scene/scene_object.h"

class TutorialHandler;

namespace content {

/// Gives a lesson its pointing hands, all hidden, on a canvas below its object. Presses pass through them.
void AddHints(TutorialHandler& lesson);

/// A hidden, pulsing ring that fits round a wheel on the side of the vehicle that faces the camera.
engine::Transform& AddRingHint(engine::SceneObject& parent);

}  // namespace content
