/*
 * Carries out a lesson's hints by hand until the Start button appears. `FollowLesson` looks the
 * lesson up afresh on each round and has `FollowHint` do the one gesture whose pointer is active:
 * a tap, a drag or a turn of the base.
 */
#include "playthrough/pupil.h"

#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/tutorials/tutorial_handler.h"
#include "playthrough/mechanic.h"

namespace playthrough {
namespace {

constexpr int kMostHints = 20;

// An active Start button ends the hints, even if the lesson is still there and points at it.
bool HasHint(engine::Ref<TutorialHandler> lesson) {
    return lesson && !AssembleManager::Instance->assembleCanvas->startButton->Owner().IsActive();
}

}  // namespace

bool FollowHint(Hand& hand) {
    const auto lesson = engine::FindFirst<TutorialHandler>();
    if (!HasHint(lesson)) return false;

    if (lesson->tap->Owner().IsActive()) {
        hand.Tap(glm::vec2(lesson->tap->Position()));
    } else if (lesson->drag->Owner().IsActive()) {
        hand.Drag(lesson->ShownStroke().start, lesson->ShownStroke().end);
    } else if (lesson->rotate->Owner().IsActive()) {
        TurnBase(hand, 180.0f);
    } else {
        throw Stuck("the lesson holds Start back and shows no hint");
    }
    hand.Wait(0.3f);
    return true;
}

bool FollowLesson(Hand& hand, const std::function<void()>& beforeHint) {
    for (int hints = 0; HasHint(engine::FindFirst<TutorialHandler>()); ++hints) {
        const int step = engine::FindFirst<TutorialHandler>()->StepCount();
        // Hints 0 to 19 are followed; if one is still showing after those twenty, the lesson
        // counts as stuck.
        if (hints == kMostHints) throw Stuck(fmt::format("the lesson does not get past its step {}", step));
        beforeHint();
        FollowHint(hand);
    }
    const auto lesson = engine::FindFirst<TutorialHandler>();
    return lesson && lesson->tap->Owner().IsActive();
}

}  // namespace playthrough
