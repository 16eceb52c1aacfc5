#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The music and effects switches, side by side in the middle of the top row.
void AddSoundSwitches(engine::SceneObject& canvas);

}  // namespace content
