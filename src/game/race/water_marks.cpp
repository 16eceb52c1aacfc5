/*
 * Each physics step looks for water below the object and starts, moves or stops the particles;
 * each frame turns the object so that the wake trails at an angle set by its side of the vehicle.
 */
#include "game/race/water_marks.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/race/car_controller.h"

namespace {

constexpr float kRayLength = 10.0f;
constexpr float kHeightOverWater = 0.25f;

glm::vec2 FromAbove(glm::vec3 point) {
    return {point.x, point.z};
}

}  // namespace

float WaterMarks::IsPointOnTheRightSide(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    // The sign of a 2D cross product. From (0, 0) to (0, 1), the point (1, 0) gives 1, so it lies
    // to the right.
    return (b.y - a.y) * (p.x - a.x) - (b.x - a.x) * (p.y - a.y);
}

void WaterMarks::OnFirstFrame() {
    _maxRotationAngle = engine::Clamp01(_maxRotationAngle);
    _carTransform = CarController::Instance->GetTransform();
}

void WaterMarks::OnPhysicsStep() {
    const auto hit =
        engine::physics::CastRay({GetTransform().Position(), -engine::kUp}, kRayLength, _groundLayer);
    // Nothing within reach, or something other than water on top, ends the wake.
    if (!hit || hit->collider->Owner().tag != _waterTag.Value()) return _waterParticle->Stop();
    _waterParticle->Play();
    _waterParticle->GetTransform().SetPosition(hit->point + engine::kUp * kHeightOverWater);
}

void WaterMarks::OnFrame() {
    const glm::vec3 centre = _carTransform->Position();
    const glm::vec3 forward = _carTransform->Forward();
    // The line runs from front to back, which swaps the sides: positive means the vehicle's left.
    decisionPoint = IsPointOnTheRightSide(FromAbove(centre + forward), FromAbove(centre - forward),
                                          FromAbove(GetTransform().Position()));
    const glm::quat backward = engine::LookRotation(-forward);
    const glm::quat sideways = engine::LookRotation(_carTransform->Right() * engine::Sign(decisionPoint));
    // On the axis there is no side to turn to, so the share is 0. Otherwise 0.5 gives 45 degrees.
    GetTransform().SetRotation(
        engine::Slerp(backward, sideways, decisionPoint == 0.0f ? 0.0f : _maxRotationAngle));
}
