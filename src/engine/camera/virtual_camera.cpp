/*
 * Turns a follow target and a look-at target into one shot a frame. `Compose` moves the object
 * first, aims it from its new position, copies the result into the shot and shakes only that copy
 * before the listeners get it. The trails carry the damping between frames: each keeps its last
 * goal and the lag behind it, and one that has been cleared lands on its next goal at once.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/internal/camera_rig_system.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kShakeDistance = 0.1f;

/// The lag after a frame in which the goal moved evenly by `goalMove`. Solving for that motion, instead of
/// for a goal that jumped, makes the result independent of the frame's length.
float NextLag(float lag, float goalMove, float damping) {
    if (damping <= 0.0f) return 0.0f;
    const float decay = time::Delta() / damping;
    // At 10 units a second, with a damping of 0.5 and a frame of 0.1 s, the decay is 0.2 and the
    // share 0.906: a lag of -5 becomes -4.094 - 0.906, which is -5 again. In a frame of no length
    // the share is 1, so the trailing value stands still.
    const float missedShare = decay > 0.0f ? -std::expm1(-decay) / decay : 1.0f;
    return lag * std::exp(-decay) - goalMove * missedShare;
}

/// A smooth, irregular wave in [-1, 1]; each channel is a different one.
float Wobble(double phase, int channel) {
    const double angle = 2.0 * std::numbers::pi * phase * (0.8 + 0.087 * channel);
    return float(0.6 * std::sin(angle + 2.4 * channel) + 0.4 * std::sin(std::numbers::phi * angle + channel));
}

}  // namespace

glm::vec3 VirtualCamera::Trail::Chase(glm::vec3 newGoal, glm::vec3 damping, glm::quat axes) {
    const glm::vec3 move = glm::inverse(axes) * (newGoal - goal.value_or(newGoal));
    // The lag is stored unturned, so axes that turn between frames do not swing it round with
    // them.
    glm::vec3 lagAlongAxes = glm::inverse(axes) * lag;
    for (int i = 0; i < 3; ++i) lagAlongAxes[i] = NextLag(lagAlongAxes[i], move[i], damping[i]);
    goal = newGoal;
    lag = axes * lagAlongAxes;
    return newGoal + lag;
}

void VirtualCamera::Snap() {
    positionTrail = headingTrail = aimTrail = {};
    lastLocalPosition.reset();
}

void VirtualCamera::OnEnable() {
    Snap();
    Use<CameraRigSystem>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Use<CameraRigSystem>().cameras, Ref(this));
}

void VirtualCamera::Compose() {
    Transform& transform = GetTransform();
    // A camera that was moved, or has had nothing to follow, sets out from where it is.
    const bool moved = lastLocalPosition && *lastLocalPosition != transform.LocalPosition();
    if (moved || !follow) positionTrail = {transform.Position()};
    if (follow) Follow();
    // Taken after `Follow`, or the camera's own step would count as a move from outside and
    // restart the trail.
    lastLocalPosition = transform.LocalPosition();

    if (!lookAt) aimTrail = {};
    shot.subject = lookAt ? std::optional(Aim()) : std::nullopt;
    shot.position = transform.Position();
    shot.rotation = transform.Rotation();
    shot.fieldOfView = fieldOfView;
    Shake();
    onShotComposed.Raise(shot);
}

glm::quat VirtualCamera::TurnFollowAxes() {
    if (followAxes == FollowAxes::World) return {};
    glm::vec3 angles = follow->Euler();
    const float lastYaw = headingTrail.goal.value_or(angles).y;
    // A yaw that goes from 350 to 10 degrees is chased as 370, so the camera does not swing back
    // the long way.
    const float unwrappedYaw = lastYaw + DeltaAngle(lastYaw, angles.y);
    angles.y = headingTrail.Chase(kUp * unwrappedYaw, kUp * headingDamping).y;
    return FromEuler(followAxes == FollowAxes::Target ? angles : kUp * angles.y);
}

void VirtualCamera::Follow() {
    const glm::quat axes = TurnFollowAxes();
    GetTransform().SetPosition(
        positionTrail.Chase(follow->Position() + axes * followOffset, followDamping, axes));
}

glm::vec3 VirtualCamera::Aim() {
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 point = lookAt->Position() + lookAt->DirectionToWorld(aimOffset);
    // The trail holds the offset from the camera, so a target that moves along with it causes no
    // lag.
    const glm::vec3 subject = position + aimTrail.Chase(point - position, glm::vec3(aimDamping));
    GetTransform().LookAt(subject);
    return subject;
}

void VirtualCamera::Shake() {
    if (noiseAmplitude == 0.0f) return;
    // Adding up the phase lets the frequency change without a jump in the wave.
    noisePhase += time::Delta() * noiseFrequency;
    const glm::vec3 shift{Wobble(noisePhase, 0), Wobble(noisePhase, 1), 0.0f};
    const glm::vec3 turn{Wobble(noisePhase, 2), Wobble(noisePhase, 3), Wobble(noisePhase, 4)};
    shot.position += shot.rotation * (shift * (kShakeDistance * noiseAmplitude));
    shot.rotation *= FromEuler(turn * noiseAmplitude);
}

}  // namespace engine
