#pragma once

#include <string_view>

#include "engine/camera/camera_director.h"
#include "engine/tween/tween.h"

/// Knows the virtual cameras that carry a `VirtualCameraBehaviour`, switches between them and shakes the
/// active one. It leaves all other cameras alone, and lives for the whole run.
class VirtualCameraContainer : public engine::Component {
public:
    static constexpr std::string_view kTemplateName = "VirtualCameraContainer";

    static inline engine::Ref<VirtualCameraContainer> Instance;

    bool _isEnabled = true;  ///< Whether the start hook makes one from the template.

    /// The start hook.
    static void OnGameStart();

    /// The camera last made active, which may since have been removed.
    engine::Ref<engine::VirtualCamera> ActiveVirtualCamera() const { return activeVirtualCamera; }
    bool IsValidIndex(int index) const;

    /// A camera that outranks those added before it becomes the active one. False for one that is missing
    /// or already listed.
    bool AddVirtualCamera(engine::Ref<engine::VirtualCamera> camera);
    bool RemoveVirtualCamera(engine::Ref<engine::VirtualCamera> camera);

    void SwitchCamera(engine::Ref<engine::VirtualCamera> camera, engine::BlendStyle style,
                      float blendDuration);
    void SwitchCamera(int index, engine::BlendStyle style, float blendDuration);

    /// Puts the camera that was registered there back in its place in the list.
    void ResetCamera(engine::Ref<engine::VirtualCamera> camera);
    void ResetCamera(int index);

    /// Ends any earlier shake. `duration` is in game seconds.
    void ScreenShake(float intensity, float duration);

protected:
    void OnCreate() override;

private:
    /// -1 when it is not listed.
    int IndexOf(engine::Ref<engine::VirtualCamera> camera) const;
    void FindDirector();
    void StopShaking();

    engine::Ref<engine::VirtualCamera> activeVirtualCamera;
    engine::Refs<engine::VirtualCamera> _listOfVirtualCamera;
    engine::Refs<engine::VirtualCamera> _listOfDefaultVirtualCamera;
    engine::Ref<engine::CameraDirector> _rigBrain;
    int _virtualCameraPriority = -100000;  ///< The highest handed out at a registration.
    engine::TweenHandle _screenShakeTween;
    engine::Ref<engine::VirtualCamera> _virtualCameraWithScreenShake;
};

/// Lists the virtual camera on its object with the container for as long as it is enabled.
class VirtualCameraBehaviour : public engine::Component {
public:
    static inline engine::Ref<engine::VirtualCamera> DefaultCamera;

    bool _isMarkedAsDefaultVirtualCamera = false;

    /// Eases over to this camera.
    void ActiveCamera(float blendDuration);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::VirtualCamera> camera;
};
