#pragma once

#include "content/sounds/sounds.h"
#include "engine/scene/component.h"

namespace content {

/// Plays a sound when its object strikes something, as loud as the blow was hard, from where it struck.
class ImpactSound final : public engine::Component {
public:
    Sound sound = Sound::Knock;
    float softest = 2.0f;   ///< Units a second of closing speed below which nothing is heard.
    float hardest = 16.0f;  ///< Units a second that are heard at full volume.
    float range = 60.0f;    ///< World units from the listener at which it has faded away.
    float pause =
        0.15f;  ///< Game seconds after a blow in which the next is not heard, so a roll is no rattle.

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    float lastBlow = -1.0f;
};

}  // namespace content
