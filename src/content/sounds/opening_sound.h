#pragma once

#include "content/sounds/sounds.h"
#include "engine/scene/component.h"

namespace content {

/// Plays a sound once each time its object is switched on, from where the object is then, in the first frame
/// hook after, so that whoever switched it on has placed and sized it by then.
class OpeningSound final : public engine::Component {
public:
    Sound sound = Sound::Click;
    float volume = 1.0f;
    float range = 0.0f;  ///< World units at which it has faded away; with 0 it is heard everywhere alike.
    /// With a size, the volume follows the object's scale: the whole volume at this scale, and down to a
    /// third at the least scale.
    float fullScale = 0.0f;
    float leastScale = 0.0f;

protected:
    void OnEnable() override { pending = true; }
    void OnFrame() override;

private:
    bool pending = false;
};

}  // namespace content
