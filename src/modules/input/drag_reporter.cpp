/*
 * Sorts pointer input into taps and drags. A press creates a `Drag`, later physics steps feed it
 * positions, and it counts as a drag once it has moved far enough; if it ends before that, it is
 * reported as a tap. Sampling happens in the physics steps, while the frame update merely notes
 * that the pointer was up.
 */
#include "modules/input/drag_reporter.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "modules/input/trigger_area_detector.h"

Drag::Drag(glm::vec2 position, float minPixel, const engine::Event<glm::vec2>& onConfirmed)
    : startPos(position),
      lastPos(position),
      lastPos2(position),
      startTime(engine::time::Now()),
      minPixel(minPixel),
      confirmed(minPixel < 0.0f) {
    // A negative threshold confirms the drag at once, so the start event is raised from within the
    // constructor and such a press never ends as a tap.
    if (confirmed) {
        onConfirmed.Raise(startPos);
    } else {
        onDragConfirmed = onConfirmed;
    }
}

bool Drag::GetDragAmount(glm::vec2 position, glm::vec2& total, glm::vec2& delta) {
    // The positions are shifted first because the travel below is worked out from them.
    lastPos2 = lastPos;
    lastPos = position;
    total = travelVec();
    delta = travelVecDelta();
    // Tested before `confirmed`, so even a confirmed drag reports nothing for a sample that fails
    // it.
    if (didntDragFarEnough()) return false;
    if (confirmed) return true;
    confirmed = true;
    onDragConfirmed.Raise(startPos);
    // The confirming sample raises the start event alone; amounts follow from the next sample on.
    return false;
}

void DragReporter::OnFirstFrame() {
    instance = this;
    // Keeps the threshold at the same share of the width on all screens.
    minimalPixelCount = defPixCount / defWidth * engine::ScreenSize().x;
}

void DragReporter::OnPhysicsStep() {
    const glm::vec2 position = engine::input::PointerPosition();
    const bool accepted = !limitToTriggerAreaOnly || TriggerAreaDetector::pressedOn();
    const bool newPress = accepted && engine::input::PointerWentDown();
    const bool held = accepted && engine::input::IsPointerHeld();
    // Two touches must not be joined, or the way from one to the other would count as a drag.
    if (std::exchange(lifted, false) && held && currentDrag) EndDrag(currentDrag->lastPos);
    // A press in a frame without a physics step is first seen as a hold.
    if (newPress || (held && !currentDrag)) {
        currentDrag.emplace(position, minimalPixelCount, onDragStart);
    } else if (held) {
        Sample(position);
    } else if (currentDrag) {
        // Also reached with the pointer still down, when the trigger area no longer accepts it.
        EndDrag(position);
    }
}

void DragReporter::OnFrame() {
    // A lift and a new press can both fall between two physics steps, which would then see one
    // unbroken hold. The flag stays set until the next step reads and clears it.
    if (!engine::input::IsPointerHeld()) lifted = true;
}

void DragReporter::Sample(glm::vec2 position) {
    glm::vec2 total;
    glm::vec2 delta;
    if (!currentDrag->GetDragAmount(position, total, delta)) return;
    onDrag_total.Raise(total);
    onDrag_delta.Raise(delta);
}

void DragReporter::EndDrag(glm::vec2 position) {
    if (currentDrag->dragConfrimed()) {
        onDragEnd.Raise(position);
    } else {
        onTap.Raise(glm::vec3(position, 0.0f));
    }
    // Cleared after the event, so `currentDrag` still holds the ending drag while listeners run.
    currentDrag.reset();
}
