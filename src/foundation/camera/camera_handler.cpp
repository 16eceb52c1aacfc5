#include "foundation/camera/camera_handler.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kFocusSeconds = 2.0f;
constexpr glm::vec3 kViewAngles{-45.0f, 135.0f, 0.0f};

}  // namespace

void CameraHandler::Switch(int from, int to) {
    HandOver(from, to);
    currentCam = to;
}

void CameraHandler::Set(int id) {
    engine::VirtualCamera& live = *cams.at(id);
    for (const auto& camera : cams) camera->priority = kIdlePriority;
    live.priority = kLivePriority;
    currentCam = id;
}

void CameraHandler::SetAtPlace(int id) {
    cams.at(id)->GetTransform().SetPosition(Current().GetTransform().Position());
    Set(id);
}

void CameraHandler::Focus(int to) {
    HandOver(currentCam, to);
    StartRoutine(ReturnFromFocus(to));
}

void CameraHandler::RotateAround(glm::vec3 target, float angle, float duration,
                                 std::function<void()> onComplete) {
    const glm::vec3 pivot(target.x, Current().GetTransform().Position().y, target.z);
    RemoveFollowTarget();
    StartRoutine(Orbit(pivot, angle, duration, std::move(onComplete)));
}

void CameraHandler::HandOver(int from, int to) {
    engine::VirtualCamera& live = *cams.at(to);
    cams.at(from)->priority = kIdlePriority;
    live.priority = kLivePriority;
}

engine::Routine CameraHandler::ReturnFromFocus(int focused) {
    co_await engine::Seconds(kFocusSeconds);
    HandOver(focused, currentCam);
}

engine::Routine CameraHandler::Orbit(glm::vec3 pivot, float angle, float duration,
                                     std::function<void()> onComplete) {
    const float speed = -angle / duration;
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += engine::time::Delta();
        Current().GetTransform().RotateAround(pivot, engine::kUp, speed * engine::time::Delta());
        co_await engine::NextFrame();
    }
    if (onComplete) onComplete();
}

void LockCameraY::OnEnable() {
    Owner().Get<engine::VirtualCamera>()->onShotComposed.Add(this, &LockCameraY::PinHeight);
}

void LockCameraY::OnDisable() {
    if (const auto camera = Owner().Get<engine::VirtualCamera>())
        camera->onShotComposed.Remove(this, &LockCameraY::PinHeight);
}

void LookAtCamera::OnFirstFrame() {
    const auto parent = GetTransform().Parent();
    GetTransform().SetLocalEuler(kViewAngles - (parent ? parent->Euler() : glm::vec3()));
}
