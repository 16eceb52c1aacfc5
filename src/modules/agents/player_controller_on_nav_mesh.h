#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "foundation/scheduling/stepped_routines.h"

namespace engine {
class Camera;
class NavAgent;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Steers a navigation agent with a joystick that appears where the finger goes down. The finger's distance
/// from there sets the speed, and its latest movement pushes the destination; up the screen is the world's z.
/// Needs a `DeviceInfoManager`.
class PlayerControllerOnNavMesh final : public engine::Component {
public:
    engine::Ref<engine::NavAgent> playerNavMeshReference;
    float maxVelocity = 0.0f;
    engine::Curve velocityCurve;  ///< The share of that speed, from the inner circle at 0 to the outer at 1.

    bool showControllerOnTouch = false;
    engine::Ref<engine::Camera> orthographicCamera;
    engine::Ref<engine::SceneObject> visualSetOfController;  ///< A child of that camera.
    // Radii in the camera's units. Within the inner one the character stands still.
    float areaOfOuterBorderOutline = 0.0f;
    // The joystick's pictures, kept for the scene; they show and hide with the visuals.
    std::shared_ptr<engine::Sprite> outerBorderOutlineImage;
    engine::Ref<engine::SpriteRenderer> outerBorderOutlineSR;
    float areaOfInnerBorderOutline = 0.0f;
    std::shared_ptr<engine::Sprite> innerBorderOutlineImage;
    engine::Ref<engine::SpriteRenderer> innerBorderOutlineSR;
    engine::Ref<engine::Transform> pointer;  ///< The knob, a child of the visuals.
    std::shared_ptr<engine::Sprite> pointerImage;
    engine::Ref<engine::SpriteRenderer> pointerSR;

    engine::BindableEvent<> OnTouchDownEvent;
    engine::BindableEvent<> OnTouchUpEvent;

    void EnableTouchController();
    /// A joystick that is being held stays on the screen, because its release is no longer read.
    void DisableTouchController() { m_IsTouchControllerEnabled = m_IsTouchActive = false; }
    bool IsTouchControllerEnabled() const { return m_IsTouchControllerEnabled; }
    bool IsTouchActive() const { return m_IsTouchActive; }

    float GetPlayerMovementSpeed() const { return m_ModifiedVelocity; }
    void LookAtTarget(const engine::Transform& target) const;

    /// For a scene tool: keeps the inner radius within the outer, and draws the circles on the debug sketch.
    void SketchJoystick();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    void Press(glm::vec2 position);
    void Release(glm::vec2 position);
    glm::vec2 ToJoystickSpace(glm::vec2 screenPoint) const;

    engine::Routine RunJoystick();
    void FollowFinger();
    engine::Routine RunMovement();
    void PushDestination() const;

    SoleRoutine joystick;
    SoleRoutine movement;
    float m_ZCordPosition = 1.0f;  ///< The local z of the joystick, and of its knob at rest in the centre.
    bool m_IsTouchControllerEnabled = false;
    bool m_IsTouchActive = false;
    // Screen pixels.
    glm::vec2 m_PreviousPosition;
    glm::vec2 m_TouchDownPosition;
    glm::vec2 m_TouchPosition;
    glm::vec2 m_TouchUpPosition;
    engine::Ref<engine::Transform> m_JoyesticTransformReference;  ///< The joystick's centre.
    bool m_IsJoyesticControlActive = false;                       ///< Whether the knob follows the finger.
    float m_ModifiedVelocity = 0.0f;
    float m_DifferenceInBoundary = 0.0f;  ///< The width of the ring between the two circles.
    glm::vec2 m_OrthographicSize;         ///< From the middle of the joystick's space to its edges.
    glm::vec2 m_ScreenResolution;         ///< In pixels, as it was on the first frame.
    engine::Ref<engine::Transform> m_PlayerTransformReference;
};
