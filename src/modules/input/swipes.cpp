/*
 * Opens a gesture at a press, feeds it the pointer position every frame and raises a swipe once it
 * has gone far enough. A gesture leaves `PROCESSING` only once and answers false from then on, so
 * a long drag raises no second swipe.
 */
#include "modules/input/swipes.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

GestureType SwipeAlong(glm::vec2 travel) {
    // The longer axis decides: (12, -9) is a swipe right, and (-5, -9) is a swipe down.
    if (std::abs(travel.x) > std::abs(travel.y))
        return travel.x > 0.0f ? GestureType::SWIPE_RIGHT : GestureType::SWIPE_LEFT;
    return travel.y > 0.0f ? GestureType::SWIPE_UP : GestureType::SWIPE_DOWN;
}

}  // namespace

Gesture::Gesture(glm::vec2 startPos, float maxPixels)
    : startPos(startPos), startTime(engine::time::Now()), maxPixels(maxPixels) {}

bool Gesture::ProcessInputAndReturn_IsReady(glm::vec2 position) {
    if (type != GestureType::PROCESSING) return false;
    // Distance is tested before time, so a sample that arrives after `maxTime` but is far enough
    // still makes a swipe.
    if (glm::distance(startPos, position) >= maxPixels) {
        type = SwipeAlong(position - startPos);
    } else if (engine::time::Now() - startTime > maxTime) {
        type = GestureType::UNRECOGNIZED;
    }
    return type != GestureType::PROCESSING;
}

void InputManager::OnCreate() {
    instance = this;
    // With the default of 15, a screen 1800 pixels wide asks for 30 pixels.
    confirmationPixCount = defPixCount / defWidth * engine::ScreenSize().x;
}

void InputManager::OnFrame() {
    const glm::vec2 position = engine::input::PointerPosition();
    if (engine::input::PointerWentDown()) {
        currentGesture.emplace(position, confirmationPixCount);
    } else if (engine::input::PointerWentUp()) {
        // The reset comes ahead of the sampling below, so movement first seen in the frame of the
        // release makes no swipe.
        currentGesture.reset();
    }
    if (currentGesture && currentGesture->ProcessInputAndReturn_IsReady(position))
        Report(currentGesture->Type());
}

void InputManager::Report(GestureType type) const {
    switch (type) {
        case GestureType::SWIPE_UP: return onSwipe.Raise(Dir::UP);
        case GestureType::SWIPE_DOWN: return onSwipe.Raise(Dir::DOWN);
        case GestureType::SWIPE_LEFT: return onSwipe.Raise(Dir::LEFT);
        case GestureType::SWIPE_RIGHT: return onSwipe.Raise(Dir::RIGHT);
        case GestureType::UNRECOGNIZED: return engine::log::Warning("UnrecognizedInput");
        case GestureType::PROCESSING: return;
    }
}
