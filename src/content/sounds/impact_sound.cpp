#include "content/sounds/impact_sound.h"

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"

namespace content {

void ImpactSound::OnCollisionEnter(const engine::Collision& collision) {
    const float now = engine::time::Now();
    if (lastBlow >= 0.0f && now - lastBlow < pause) return;
    // Only the speed along the normal counts, so an object sliding along a surface stays quiet.
    const float closing = std::abs(glm::dot(collision.relativeVelocity, collision.normal));
    if (closing < softest) return;
    // Set only for a blow that is heard, so soft touches never hold back a hard one. With the
    // default limits, a closing speed of 9 gives 0.5 * 0.8 + 0.2 = 0.6.
    lastBlow = now;
    Play(sound, engine::InverseLerp(softest, hardest, closing) * 0.8f + 0.2f, collision.point, range);
}

}  // namespace content
