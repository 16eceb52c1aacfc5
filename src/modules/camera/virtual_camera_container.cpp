/*
 * Keeps a list of virtual cameras and makes one of them live by writing priorities. The start hook
 * creates the container from a template; behaviours then add their camera when enabled and remove
 * it when disabled, and do nothing if there is no container. Switching rewrites the priorities of
 * the listed cameras and sets the blend on the main camera's director, which is looked up again
 * after each scene load. A shake sets the noise of the active camera until a tween clears it.
 */
#include "modules/camera/virtual_camera_container.h"

#include "engine/camera/camera.h"
#include "engine/scene/object_template.h"
#include "engine/scene/project.h"
#include "engine/scene/scene.h"
#include "foundation/helpers/single_instance.h"

namespace {

constexpr int kPriorityLead = 1000;
constexpr int kPriorityAfterUnload = -10000;

}  // namespace

void VirtualCameraContainer::OnGameStart() {
    const auto* resource = engine::FindResource<engine::ObjectTemplate>(kTemplateName);
    const auto prototype = resource ? resource->Prototype().Get<VirtualCameraContainer>() : nullptr;
    if (!prototype) {
        engine::log::Error("There is no template named {} with a container on it", kTemplateName);
        return;
    }
    // The flag is read from the prototype, so a container that is turned off is not even
    // instantiated.
    if (prototype->_isEnabled) resource->Instantiate();
}

void VirtualCameraContainer::OnCreate() {
    if (!BecomeLastingInstance(Instance, *this)) return;
    engine::scenes::OnLoaded().Add(this, [this](const engine::Scene&, engine::LoadMode) { FindDirector(); });
    // Without this, a raised priority such as 1010 would outlast its scene, and a camera of the
    // next one with 10 could not become active.
    engine::scenes::OnUnloaded().Add(
        this, [this](const engine::Scene&) { _virtualCameraPriority = kPriorityAfterUnload; });
}

bool VirtualCameraContainer::IsValidIndex(int index) const {
    return index >= 0 && index < std::ssize(_listOfVirtualCamera);
}

bool VirtualCameraContainer::AddVirtualCamera(engine::Ref<engine::VirtualCamera> camera) {
    if (!camera || IndexOf(camera) >= 0) return false;
    if (camera->priority > _virtualCameraPriority) {
        activeVirtualCamera = camera;
        // A first camera with 10 goes to 1010, and that is the value a later one has to exceed.
        camera->priority += kPriorityLead;
        _virtualCameraPriority = camera->priority;
    }
    _listOfVirtualCamera.push_back(camera);
    // Both lists grow and shrink together, so that one index means the same registration in both;
    // ResetCamera relies on it.
    _listOfDefaultVirtualCamera.push_back(camera);
    return true;
}

bool VirtualCameraContainer::RemoveVirtualCamera(engine::Ref<engine::VirtualCamera> camera) {
    const int index = IndexOf(camera);
    if (index < 0) return false;
    _listOfVirtualCamera.erase(_listOfVirtualCamera.begin() + index);
    _listOfDefaultVirtualCamera.erase(_listOfDefaultVirtualCamera.begin() + index);
    return true;
}

void VirtualCameraContainer::SwitchCamera(engine::Ref<engine::VirtualCamera> camera, engine::BlendStyle style,
                                          float blendDuration) {
    if (const int index = IndexOf(camera); index >= 0) SwitchCamera(index, style, blendDuration);
}

void VirtualCameraContainer::SwitchCamera(int index, engine::BlendStyle style, float blendDuration) {
    const int count = static_cast<int>(_listOfVirtualCamera.size());
    if (!IsValidIndex(index)) {
        engine::log::Error("Invalid Virtual Camera Index = {0}. NumberOfVirtualCamera = {1}", index, count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // With three cameras and index 1, the priorities become 0, 1003 and 2, whatever they were
        // before.
        if (const auto camera = _listOfVirtualCamera[i])
            camera->priority = i == index ? count + kPriorityLead : i;
    }
    activeVirtualCamera = _listOfVirtualCamera[index];
    if (_rigBrain) _rigBrain->defaultBlend = {style, blendDuration};
}

void VirtualCameraContainer::ResetCamera(engine::Ref<engine::VirtualCamera> camera) {
    ResetCamera(IndexOf(camera));
}

void VirtualCameraContainer::ResetCamera(int index) {
    // IndexOf gives -1 for an unlisted camera, which this check turns into no action.
    if (IsValidIndex(index)) _listOfVirtualCamera[index] = _listOfDefaultVirtualCamera[index];
}

void VirtualCameraContainer::ScreenShake(float intensity, float duration) {
    // The old shake has to end before the shaken camera is replaced below, or the earlier one
    // would keep its noise.
    if (_screenShakeTween.IsPlaying()) StopShaking();
    if (!activeVirtualCamera) return;
    // Remembered apart from the active camera, so that after a switch during the shake the right
    // one is still silenced.
    _virtualCameraWithScreenShake = activeVirtualCamera;
    _virtualCameraWithScreenShake->noiseAmplitude = intensity;
    _screenShakeTween = engine::tween::CallAfter(*this, duration, [this] { StopShaking(); });
}

int VirtualCameraContainer::IndexOf(engine::Ref<engine::VirtualCamera> camera) const {
    const auto found = std::ranges::find(_listOfVirtualCamera, camera);
    return found == _listOfVirtualCamera.end() ? -1 : static_cast<int>(found - _listOfVirtualCamera.begin());
}

void VirtualCameraContainer::FindDirector() {
    const auto main = engine::Camera::Main();
    _rigBrain = main ? main->Owner().Get<engine::CameraDirector>() : nullptr;
}

void VirtualCameraContainer::StopShaking() {
    _screenShakeTween.Kill();
    if (_virtualCameraWithScreenShake) _virtualCameraWithScreenShake->noiseAmplitude = 0.0f;
}

void VirtualCameraBehaviour::ActiveCamera(float blendDuration) {
    if (const auto container = VirtualCameraContainer::Instance) {
        container->SwitchCamera(camera, engine::BlendStyle::EaseInOut, blendDuration);
    }
}

void VirtualCameraBehaviour::OnCreate() {
    camera = Owner().Get<engine::VirtualCamera>();
    if (_isMarkedAsDefaultVirtualCamera) DefaultCamera = camera;
}

void VirtualCameraBehaviour::OnEnable() {
    // A camera enabled while there is no container is not added by this hook when one appears
    // later.
    if (const auto container = VirtualCameraContainer::Instance) container->AddVirtualCamera(camera);
}

void VirtualCameraBehaviour::OnDisable() {
    if (const auto container = VirtualCameraContainer::Instance) container->RemoveVirtualCamera(camera);
}
