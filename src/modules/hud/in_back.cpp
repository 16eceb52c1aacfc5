/*
 * Eases transforms from where they are to a fixed target, dipping backwards first. `Start` adds a
 * move to a shared list, and `UpdateAll` advances the list once per call and erases the moves that
 * have finished or lost their transform.
 */
#include "modules/hud/in_back.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"

namespace {

constexpr float kOvershoot = 1.70158f;

engine::Static<std::vector<std::shared_ptr<InBack>>> activeMoves;

}  // namespace

void InBack::Start(engine::Transform& transform, glm::vec3 target, float duration,
                   std::function<void()> onComplete) {
    InBack& move = *activeMoves->emplace_back(std::make_shared<InBack>());
    move.transform = transform;
    move.onComplete = std::move(onComplete);
    move.start = transform.Position();
    move.target = target;
    if (duration > 0.0f) {
        move.speed = 1.0f / duration;
    } else {
        // Without a positive duration there is no speed to work out; the move lands and completes
        // on its first update.
        move.progress = 1.0f;
    }
}

void InBack::UpdateAll() {
    // Completion callbacks may start or clear moves, so the loop runs over a copy, which also
    // keeps the moves alive. A move started meanwhile first advances on the next call.
    const auto snapshot = *activeMoves;
    for (const auto& move : snapshot) {
        // An earlier callback in this pass may have cleared the list, and the moves it dropped
        // must not advance.
        const bool cleared = std::ranges::find(*activeMoves, move) == activeMoves->end();
        if (!cleared && !move->Advance()) std::erase(*activeMoves, move);
    }
}

void InBack::ClearAll() {
    activeMoves->clear();
}

// Gives 0 at 0 and 1 at 1, but is negative up to about 0.63. At 0.5 it is 0.25 * (1.351 - 1.702),
// about -0.088, which is why the caller needs an unclamped lerp.
float InBack::EaseInBack(float progress) {
    return progress * progress * ((kOvershoot + 1.0f) * progress - kOvershoot);
}

bool InBack::Advance() {
    if (!transform) return false;

    progress += engine::time::Delta() * speed;
    if (progress < 1.0f) {
        transform->SetPosition(engine::LerpUnclamped(start, target, EaseInBack(progress)));
        return true;
    }
    transform->SetPosition(target);
    if (onComplete) engine::log::Guard("End of a move", onComplete);
    return false;
}
