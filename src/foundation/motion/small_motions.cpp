/*
 * Small motions driven by game time. Starting positions and scales are read at the first frame, so
 * they have to be set by then. `VelocityKeeper` moves nothing itself: its owner calls one of the
 * two updates a frame and applies the velocity it returns.
 */
#include "foundation/motion/small_motions.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/math_extender.h"

namespace {

std::string Describe(glm::vec3 vector) {
    return engine::Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z);
}

}  // namespace

void BasicBouncy::OnFrame() {
    const float wave = std::sin(2.0f * engine::kPi * frequency * engine::time::Now());
    // With an amplitude of 2 and an offset of 0.5, the bob runs from -0.5 to 1.5.
    GetTransform().SetLocalPosition(iniPos + amplitude * ((offset + wave) * 0.5f));
}

void SpinController::OnFrame() {
    GetTransform().Rotate(spinRate * engine::time::Delta(), space);
}

void RotationOverTime::OnFrame() {
    GetTransform().Rotate(rotationSpeed * engine::time::Delta(), relativeTo);
}

void MotionHandler::OnFirstFrame() {
    // The x scale stands for all three axes.
    const float initialValue = GetTransform().LocalScale().x;
    engine::tween::Scale(GetTransform(), glm::vec3(initialValue * scaleMultiplier), duration)
        .Yoyo(engine::Tween::kForever)
        .Start();
}

void ScrollRepeater::OnFirstFrame() {
    if (scrollTarget) initialPosition = scrollTarget->Position();
}

void ScrollRepeater::OnFrame() {
    if (!scrollTarget) return;
    displacement += scrollVelocity * engine::time::Delta();
    // Takes off one length along the path and keeps the excess, so 100.5 becomes 0.5 and the
    // motion stays even.
    if (glm::length(displacement) > repeatLength)
        displacement -= engine::Normalized(displacement) * repeatLength;
    scrollTarget->SetPosition(initialPosition + displacement);
}

glm::vec3 VelocityKeeper::UpdateWithoutAcceleration() {
    return velocity = engine::MoveTowards(velocity, glm::vec3(), decceleration * engine::time::Delta());
}

glm::vec3 VelocityKeeper::UpdateWithAcceleration(glm::vec3 travelInput) {
    // Friction comes first, so with the default values a full push gains a net 0.5 a second once
    // moving.
    UpdateWithoutAcceleration();
    // Keeps the direction and makes the length a share of `maxInput`: 0.5 out of 2 gives 0.25.
    const glm::vec3 input =
        engine::Normalized(travelInput) * engine::InverseLerp(0.0f, maxInput, glm::length(travelInput));
    const glm::vec3 push = input * inputGain * engine::time::Delta();
    engine::log::Info("Inside {0} => {1}, {2}", Describe(input), Describe(push), Describe(velocity));
    return velocity = engine::ClampLength(velocity + push, maxSpeed);
}

void TestScript::OnFirstFrame() {
    engine::log::Info(engine::ToText(MathExtender::MoveTowards(a, b, c)));
    engine::log::Info(engine::ToText(engine::MoveTowards(a, b, c)));
}
