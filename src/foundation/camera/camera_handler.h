#pragma once

#include <functional>

#include "engine/camera/virtual_camera.h"

/// Chooses which of its virtual cameras is shown, by their priorities. An id is an index into `cams`; one
/// outside it throws `std::out_of_range` and changes nothing.
class CameraHandler final : public engine::Component {
public:
    static constexpr int kLivePriority = 999;
    static constexpr int kIdlePriority = 10;

    engine::Refs<engine::VirtualCamera> cams;
    int currentCam = 0;  ///< The id last made live.

    /// Touches only these two cameras.
    void Switch(int from, int to);
    void Set(int id);
    /// Like `Set`, after moving that camera to where the current one is.
    void SetAtPlace(int id);
    /// Shows another camera for two game seconds; `currentCam` stays as it is.
    void Focus(int to);

    /// Carries the current camera `angle` degrees anticlockwise around the target, at its own height. The
    /// camera no longer follows anything.
    void RotateAround(glm::vec3 target, float angle, float duration, std::function<void()> onComplete = {});

    // Of the current camera.
    void SetFollowTarget(engine::Ref<engine::Transform> target) { Current().follow = target; }
    void RemoveFollowTarget() { SetFollowTarget({}); }
    void SetLookAtTarget(engine::Ref<engine::Transform> target) { Current().lookAt = target; }
    void RemoveLookAtTarget() { SetLookAtTarget({}); }

private:
    engine::VirtualCamera& Current() const { return *cams.at(currentCam); }
    void HandOver(int from, int to);
    engine::Routine ReturnFromFocus(int focused);
    engine::Routine Orbit(glm::vec3 pivot, float angle, float duration, std::function<void()> onComplete);
};

/// Holds the shot of the virtual camera on its object at one height.
class LockCameraY final : public engine::Component {
public:
    float m_YPosition = 10.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PinHeight(engine::CameraShot& shot) const { shot.position.y = m_YPosition; }
};

/// Turns its object, once, toward a camera that looks down on the scene from a fixed corner.
class LookAtCamera final : public engine::Component {
protected:
    void OnFirstFrame() override;
};
