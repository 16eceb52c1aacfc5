/*
 * Reads the primary touch each frame and turns it into a floating joystick and a moving
 * destination for a navigation agent. `OnFrame` only records the finger and handles press and
 * release; two routines do the rest from those shared fields. `RunJoystick` places the knob at the
 * end of each frame and works out the speed, while `RunMovement` pushes the destination and passes
 * that speed on. `EnableTouchController` has to be called before any touch counts.
 */
#include "modules/agents/player_controller_on_nav_mesh.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/debug_sketch.h"
#include "engine/scene/scene_object.h"
#include "modules/device/device_info_manager.h"

namespace {

constexpr int kCircleSides = 32;

void SketchCircle(engine::DebugSketch& sketch, const engine::Transform& centre, float radius,
                  engine::Color color) {
    // Corner 32 is a full turn and falls on corner 0, which closes the circle.
    const auto corner = [&](int side) {
        const glm::quat turn = engine::AngleAxis(360.0f * float(side) / kCircleSides, engine::kForward);
        return centre.Position() + centre.DirectionToWorld(turn * engine::kRight * radius);
    };
    for (int side = 0; side < kCircleSides; ++side) sketch.Line(corner(side), corner(side + 1), color);
}

}  // namespace

void PlayerControllerOnNavMesh::EnableTouchController() {
    m_IsTouchControllerEnabled = true;
    // If the controller is enabled again before the routine has noticed that it was disabled, the
    // running one simply carries on.
    movement.StartUnlessRunning(*this, RunMovement());
}

void PlayerControllerOnNavMesh::LookAtTarget(const engine::Transform& target) const {
    m_PlayerTransformReference->LookAt(target.Position());
}

void PlayerControllerOnNavMesh::SketchJoystick() {
    areaOfInnerBorderOutline = std::min(areaOfInnerBorderOutline, areaOfOuterBorderOutline);
    auto* sketch = engine::FindService<engine::DebugSketch>();
    if (!sketch) return;

    // Falls back to this object, so that the circles can be drawn before the visuals are assigned.
    const auto& centre = visualSetOfController ? visualSetOfController->GetTransform() : GetTransform();
    SketchCircle(*sketch, centre, areaOfOuterBorderOutline, engine::colors::kGreen);
    SketchCircle(*sketch, centre, areaOfInnerBorderOutline, engine::colors::kRed);
    if (pointer) SketchCircle(*sketch, *pointer, areaOfInnerBorderOutline, engine::colors::kWhite);
}

void PlayerControllerOnNavMesh::OnCreate() {
    m_PlayerTransformReference = playerNavMeshReference->GetTransform();
    m_JoyesticTransformReference = visualSetOfController->GetTransform();
    visualSetOfController->SetActive(false);
    // Computed once, so radii changed after creation do not reach the speed calculation in
    // `FollowFinger`.
    m_DifferenceInBoundary = areaOfOuterBorderOutline - areaOfInnerBorderOutline;
}

void PlayerControllerOnNavMesh::OnFirstFrame() {
    const float longSide = orthographicCamera->orthographicSize;
    // The camera's size is taken for the long side: a size of 8 and an aspect factor of 2 give (4,
    // 8) in portrait.
    const float shortSide = longSide / DeviceInfoManager::Instance->GetAspectRatioFactor();
    m_OrthographicSize = DeviceInfoManager::Instance->IsPortraitMode() ? glm::vec2(shortSide, longSide)
                                                                       : glm::vec2(longSide, shortSide);
    m_ScreenResolution = engine::ScreenSize();
}

void PlayerControllerOnNavMesh::OnFrame() {
    const auto touch = engine::input::PrimaryTouch();
    if (!m_IsTouchControllerEnabled || !touch) return;

    if (touch->phase == engine::TouchPhase::Began) {
        Press(touch->position);
    } else if (touch->phase == engine::TouchPhase::Ended) {
        Release(touch->position);
    } else {
        // Keeps the position from the frame before, so that the difference between the two is the
        // finger's latest movement.
        m_PreviousPosition = std::exchange(m_TouchPosition, touch->position);
    }
}

void PlayerControllerOnNavMesh::Press(glm::vec2 position) {
    // All three start equal, so that no movement is left over from the previous touch.
    m_TouchDownPosition = m_PreviousPosition = m_TouchPosition = position;
    m_JoyesticTransformReference->SetLocalPosition({ToJoystickSpace(position), m_ZCordPosition});
    pointer->SetLocalPosition({0.0f, 0.0f, m_ZCordPosition});
    if (showControllerOnTouch) visualSetOfController->SetActive(true);

    m_IsJoyesticControlActive = true;
    joystick.StartUnlessRunning(*this, RunJoystick());
    // This is what wakes `RunMovement` from its wait between touches.
    m_IsTouchActive = true;
    OnTouchDownEvent.Raise();
}

void PlayerControllerOnNavMesh::Release(glm::vec2 position) {
    m_TouchUpPosition = position;
    if (showControllerOnTouch && visualSetOfController->IsActiveSelf()) {
        pointer->SetLocalPosition({});
        visualSetOfController->SetActive(false);
    }
    // Clearing these two flags is how both routines learn of the release: the joystick's ends, and
    // the movement's halts the agent and waits.
    m_IsJoyesticControlActive = false;
    m_IsTouchActive = false;
    OnTouchUpEvent.Raise();
}

glm::vec2 PlayerControllerOnNavMesh::ToJoystickSpace(glm::vec2 screenPoint) const {
    // Maps pixels to -1..1 from the middle of the screen and then scales to the camera's units. On
    // a screen of 1000 by 2000 with extents of (4, 8), pixel (750, 1000) becomes (0.5, 0) and then
    // (2, 0).
    return m_OrthographicSize * (2.0f * screenPoint / m_ScreenResolution - 1.0f);
}

engine::Routine PlayerControllerOnNavMesh::RunJoystick() {
    while (true) {
        co_await engine::EndOfFrame();
        // Checked after the wait, so that a release during the frame ends the routine before the
        // knob is moved again.
        if (!m_IsJoyesticControlActive) co_return;
        FollowFinger();
    }
}

void PlayerControllerOnNavMesh::FollowFinger() {
    const glm::vec2 centre = m_JoyesticTransformReference->LocalPosition();
    const glm::vec2 offset = ToJoystickSpace(m_TouchPosition) - centre;
    const float distance = glm::length(offset);

    if (distance <= areaOfInnerBorderOutline) {
        pointer->SetLocalPosition({0.0f, 0.0f, m_ZCordPosition});
        m_ModifiedVelocity = 0.0f;
    } else if (distance < areaOfOuterBorderOutline) {
        // With radii of 1 and 3, a distance of 2 gives (2 - 1) / 2 = 0.5, at which the curve is
        // read. If the radii are equal, this branch cannot be reached, so the width is not 0 here.
        const float reach = (distance - areaOfInnerBorderOutline) / m_DifferenceInBoundary;
        // The press point and the finger are both at the joystick's z, so their difference lies flat.
        pointer->SetLocalPosition({offset, 0.0f});
        m_ModifiedVelocity = velocityCurve.At(reach) * maxVelocity;
    } else {
        // Where the finger is back on its press point, the rim's point at angle 0.
        const glm::vec2 fromPress = m_TouchPosition - m_TouchDownPosition;
        const glm::vec2 direction =
            fromPress == glm::vec2() ? glm::vec2(1.0f, 0.0f) : glm::normalize(fromPress);
        // The knob stops at the rim however far the finger goes, and the speed stays at its
        // maximum.
        pointer->SetLocalPosition({direction * areaOfOuterBorderOutline, 0.0f});
        m_ModifiedVelocity = maxVelocity;
    }
}

engine::Routine PlayerControllerOnNavMesh::RunMovement() {
    // Also wakes when the controller is disabled; otherwise the routine would wait for a touch
    // that is no longer read, and the agent would stay enabled.
    const engine::Until pressedOrDisabled([this] { return m_IsTouchActive || !m_IsTouchControllerEnabled; });
    playerNavMeshReference->SetEnabled(true);
    while (m_IsTouchControllerEnabled) {
        const engine::Until nextStep = EveryStep(kFineStep);
        while (m_IsTouchActive) {
            PushDestination();
            co_await nextStep;
        }
        // Pushes add up while the finger is down, so the destination may be well ahead. Aiming the
        // agent at its own position makes it halt on release.
        playerNavMeshReference->SetDestination(m_PlayerTransformReference->Position());
        co_await pressedOrDisabled;
    }
    playerNavMeshReference->SetEnabled(false);
}

void PlayerControllerOnNavMesh::PushDestination() const {
    const glm::vec2 direction = engine::Normalized(m_TouchPosition - m_PreviousPosition);
    engine::log::Info("Direction Vector : ({:.2f}, {:.2f}, 0.00)", direction.x, direction.y);

    engine::NavAgent& agent = *playerNavMeshReference;
    // Adds to the current destination and not to the agent's position. Only the direction of the
    // finger's movement counts: 5 pixels or 50 to the right both add (1, 0, 0), and the distance
    // from the joystick's centre acts through the speed alone.
    agent.SetDestination(agent.Destination() + glm::vec3(direction.x, 0.0f, direction.y));
    agent.speed = m_ModifiedVelocity;
}
