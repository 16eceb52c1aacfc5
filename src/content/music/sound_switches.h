#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The music and effects switches at the screen's right edge, below the part counter.
void AddSoundSwitches(engine::SceneObject& canvas);

}  // namespace content
