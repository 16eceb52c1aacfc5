#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

enum class GestureType { UNRECOGNIZED = -1, PROCESSING, SWIPE_UP, SWIPE_DOWN, SWIPE_LEFT, SWIPE_RIGHT };

enum class Dir { UP, DOWN, LEFT, RIGHT };

/// One touch, which is a swipe if it goes `maxPixels` from its start in time.
class Gesture {
public:
    static constexpr float maxTime = 0.4f;  ///< Game seconds.

    Gesture(glm::vec2 startPos, float maxPixels);

    /// True for the one call that classifies the gesture. An exact diagonal counts as vertical.
    bool ProcessInputAndReturn_IsReady(glm::vec2 position);
    GestureType Type() const { return type; }

private:
    GestureType type = GestureType::PROCESSING;
    glm::vec2 startPos;
    float startTime;
    float maxPixels;
};

/// Reports at most one swipe for each touch, as soon as it is recognised.
class InputManager : public engine::Component {
public:
    static constexpr float defWidth = 900.0f;
    static inline engine::Ref<InputManager> instance;

    float defPixCount = 15.0f;  ///< The shortest swipe, on a screen `defWidth` pixels wide.

    engine::Event<Dir> onSwipe;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void Report(GestureType type) const;

    float confirmationPixCount = 0.0f;
    std::optional<Gesture> currentGesture;
};
