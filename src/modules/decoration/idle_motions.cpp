/*
 * Drives a bobbing and a spinning motion frame by frame. Ease moves the current speed toward its
 * target, the frame then applies that speed to the object, and once a released motion has come to
 * rest its frame handler switches itself off.
 */
#include "modules/decoration/idle_motions.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace {

/// Moves the speed one frame toward the top speed while driven, else toward rest. Returns whether it has come
/// to rest.
bool Ease(glm::vec3& speed, bool driven, glm::vec3 topSpeed, float acceleration, float deceleration) {
    const glm::vec3 target = driven ? topSpeed : glm::vec3();
    const float change = (driven ? acceleration : deceleration) * engine::time::Delta();
    // Each axis changes by the same amount, so one with a lower top speed gets there sooner: at 2
    // a second, an axis bound for 1 takes half a second and one bound for 4 takes two.
    for (int axis = 0; axis < 3; ++axis) speed[axis] = engine::MoveTowards(speed[axis], target[axis], change);
    return !driven && glm::length(speed) < engine::kTinyLength;
}

}  // namespace

void Levitation::Initialize() {
    _isInitialized = _isAccelerating = true;
    // Only the phase goes back to zero, so a restart in mid-motion jumps to the midpoint but keeps
    // its speed.
    _currentLevitationValue = {};
}

void Levitation::OnCreate() {
    if (_isInitializedOnAwake) Initialize();
}

void Levitation::OnFrame() {
    if (!_isInitialized) return;
    const bool atRest =
        Ease(_levitationCurrentVelocity, _isAccelerating, _levitationVelocity, _acceleration, _deceleration);
    _currentLevitationValue += _levitationCurrentVelocity * engine::time::Delta();

    // Maps the sine from -1..1 to 0..1: phase 0 gives 0.5, midway between the amplitudes.
    const glm::vec3 height = (glm::sin(_currentLevitationValue) + 1.0f) * 0.5f;
    _levitatingObject->SetLocalPosition(
        _startingOffsetForLevitation + glm::mix(_levitationLowerAplitude, _levitationUpperAmplitude, height));
    if (atRest) _isInitialized = false;
}

void Rotation::OnCreate() {
    if (_isInitializedOnAwake) Initialize();
}

void Rotation::OnFrame() {
    if (!_isInitialized) return;
    const bool atRest = Ease(_rotationCurrentAngulerVelocity, _isRotating, _angulerVelocity,
                             _angulerAcceleration, _angulerDeceleration);
    _rotatingObject->Rotate(_rotationCurrentAngulerVelocity * engine::time::Delta());
    if (atRest) _isInitialized = false;
}
