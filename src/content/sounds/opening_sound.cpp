#include "content/sounds/opening_sound.h"

#include "engine/scene/scene_object.h"

namespace content {

void OpeningSound::OnFrame() {
    // Reads and clears the flag in one step, so one enabling gives one sound.
    if (!std::exchange(pending, false)) return;
    float loudness = volume;
    if (fullScale > 0.0f) {
        const float size = engine::InverseLerp(leastScale, fullScale, GetTransform().LocalScale().x);
        // With scales from 1 to 3, an object at scale 2 plays at two thirds of the volume.
        loudness *= engine::Lerp(1.0f / 3.0f, 1.0f, size);
    }
    if (range > 0.0f) {
        Play(sound, loudness, GetTransform().Position(), range);
    } else {
        Play(sound, loudness);
    }
}

}  // namespace content
