#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace test {

/// Hides the object by its scale, until one trigger makes it spring up and the other shrinks it again.
inline engine::Animator& AddPopAnimator(engine::SceneObject& object, std::string shown, std::string hidden) {
    using engine::AnimationClip;
    auto& animator = object.Add<engine::Animator>();
    animator.states = {
        {.name = std::move(hidden),
         .clip = AnimationClip::Once(0.1f).ScaleEvenly("", {{0.0f, 0.0f}}).Share()},
        {.name = std::move(shown),
         .clip =
             AnimationClip::Once(0.3f).ScaleEvenly("", {{0.0f, 0.0f}, {0.2f, 1.1f}, {0.3f, 1.0f}}).Share()},
    };
    return animator;
}

}  // namespace test
