#pragma once

#include <functional>

#include "engine/scene/transform.h"

/// A move that backs off a little and then accelerates into its target. Nothing advances it but `UpdateAll`.
class InBack {
public:
    /// Adds a move to the active ones. One whose transform is destroyed is dropped without completing.
    static void Start(engine::Transform& transform, glm::vec3 target, float duration,
                      std::function<void()> onComplete);

    /// Advances every active move by this frame's time, oldest first.
    static void UpdateAll();
    /// Drops all moves where they are, without completing them.
    static void ClearAll();

    static float EaseInBack(float progress);

private:
    /// Tells whether the move goes on.
    bool Advance();

    engine::Ref<engine::Transform> transform;
    std::function<void()> onComplete;
    glm::vec3 start;
    glm::vec3 target;
    float progress = 0.0f;
    float speed = 0.0f;  ///< Progress a game second.
};

namespace InBackExtension {

/// `target` is a position in the world.
inline void MoveInBack(engine::Transform& transform, glm::vec3 target, float duration,
                       std::function<void()> onComplete = {}) {
    InBack::Start(transform, target, duration, std::move(onComplete));
}

}  // namespace InBackExtension
