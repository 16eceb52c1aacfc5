#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// One touch, in screen pixels. It is confirmed as a drag once it has gone `minPixel` from its start.
class Drag {
public:
    /// A negative `minPixel` confirms at once.
    Drag(glm::vec2 position, float minPixel, const engine::Event<glm::vec2>& onConfirmed);

    engine::Event<glm::vec2> onDragConfirmed;  ///< Raised once, with `startPos`.
    glm::vec2 startPos;
    glm::vec2 lastPos;
    glm::vec2 lastPos2;  ///< At the sample before the last.
    float startTime;
    float minPixel;

    /// Takes a sample. Returns whether it is worth reporting: the drag was confirmed by an earlier one, and
    /// is not back near its start.
    bool GetDragAmount(glm::vec2 position, glm::vec2& total, glm::vec2& delta);

    bool dragConfrimed() const { return confirmed; }
    glm::vec2 travelVec() const { return lastPos - startPos; }
    glm::vec2 travelVecDelta() const { return lastPos - lastPos2; }
    bool didntDragFarEnough() const { return glm::length(travelVec()) < minPixel; }

private:
    bool confirmed = false;
};

/// Turns the pointer into drags and taps, with one sample for each physics step.
class DragReporter : public engine::Component {
public:
    static constexpr float defWidth = 900.0f;

    static inline engine::Ref<DragReporter> instance;  ///< Set on the first frame.

    float defPixCount = 15.0f;            ///< The shortest drag, on a screen `defWidth` pixels wide.
    bool limitToTriggerAreaOnly = false;  ///< Whether the touch must be on a `TriggerAreaDetector`.

    std::optional<Drag> currentDrag;  ///< From press to release, confirmed or not.

    /// With the start position. A touch calls the listeners that were there when it began.
    engine::Event<glm::vec2> onDragStart;
    engine::Event<glm::vec2> onDrag_total;  ///< With the travel from the start.
    engine::Event<glm::vec2> onDrag_delta;  ///< With the movement since the last step.
    engine::Event<glm::vec2> onDragEnd;     ///< With the position of the release.
    engine::Event<glm::vec3> onTap;         ///< Likewise, for a touch that was never confirmed.

protected:
    /// Ahead of those that read the drag, so that they see this step's sample.
    int ExecutionOrder() const override { return -10; }
    void OnFirstFrame() override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Sample(glm::vec2 position);
    void EndDrag(glm::vec2 position);

    float minimalPixelCount = 0.0f;
    bool lifted = false;  ///< Whether the pointer has been up in any frame since the last step.
};
