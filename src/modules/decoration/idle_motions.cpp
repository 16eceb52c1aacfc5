#include "modules/decoration/idle_motions.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

glm::vec3 EasedSpeed::Advance(glm::vec3 topSpeed, float acceleration, float deceleration) {
    const glm::vec3 target = driven ? topSpeed : glm::vec3();
    const float change = (driven ? acceleration : deceleration) * engine::time::Delta();
    for (int axis = 0; axis < 3; ++axis) speed[axis] = engine::MoveTowards(speed[axis], target[axis], change);

    if (!driven && glm::length(speed) < engine::kTinyLength) moving = false;
    return speed * engine::time::Delta();
}

void Levitation::Initialize() {
    speed.Drive();
    _currentLevitationValue = {};
}

void Levitation::OnCreate() {
    if (_isInitializedOnAwake) Initialize();
}

void Levitation::OnFrame() {
    if (!speed.IsMoving()) return;
    _currentLevitationValue += speed.Advance(_levitationVelocity, _acceleration, _deceleration);

    const glm::vec3 height = (glm::sin(_currentLevitationValue) + 1.0f) * 0.5f;
    _levitatingObject->SetLocalPosition(
        _startingOffsetForLevitation + glm::mix(_levitationLowerAplitude, _levitationUpperAmplitude, height));
}

void Rotation::OnCreate() {
    if (_isInitializedOnAwake) Initialize();
}

void Rotation::OnFrame() {
    if (!speed.IsMoving()) return;
    _rotatingObject->Rotate(speed.Advance(_angulerVelocity, _angulerAcceleration, _angulerDeceleration));
}
