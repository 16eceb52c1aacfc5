#pragma once

#include <memory>

namespace engine {
class AnimationClip;
}

namespace content {

/// How zombies move, for an animator above "Hips" in the limbs of `ZombieTemplate`.
struct ZombieClips {
    std::shared_ptr<const engine::AnimationClip> shamble;
    std::shared_ptr<const engine::AnimationClip> run;
    std::shared_ptr<const engine::AnimationClip> leap;
};

/// Made once.
const ZombieClips& GetZombieClips();

}  // namespace content
