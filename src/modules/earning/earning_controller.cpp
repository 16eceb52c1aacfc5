#include "modules/earning/earning_controller.h"

#include "engine/scene/transform.h"

namespace {

constexpr double kBoostFactor = 2.0;
constexpr float kFlightSpeedFactor = 2.0f;
/// An object has arrived once it is no more than this many seconds of jumping from its goal.
constexpr float kArrivalTime = 0.025f;

/// Returns the distance that is left.
float Approach(engine::Transform& object, glm::vec3 goal, float step) {
    const glm::vec3 place = engine::MoveTowards(object.Position(), goal, step);
    object.SetPosition(place);
    return glm::distance(place, goal);
}

}  // namespace

std::optional<float> EarningController::Flight::Jump(float speed, float seconds) {
    const float left = Approach(*transform, initialPositionOfDisplacement, speed * seconds);
    if (left > speed * kArrivalTime) return engine::InverseLerp(initialDistanceFromDisplacement, 0.0f, left);

    transform->SetPosition(initialPositionOfDisplacement);
    transform->SetLocalScale(1.0f);
    isInitialDisplacementComplete = true;
    return std::nullopt;
}

std::optional<float> EarningController::Flight::FlyTo(glm::vec3 target, float jumpSpeed,
                                                      float seconds) const {
    const float left = Approach(*transform, target, jumpSpeed * kFlightSpeedFactor * seconds);
    if (left > jumpSpeed * kArrivalTime)
        return engine::InverseLerp(initialDistanceFromDisplacementToTarget, 0.0f, left);

    transform->SetPosition(target);
    return std::nullopt;
}

bool EarningController::BeginLevel(double amountPerHit) {
    earnStateForLevel = amountPerHit;
    if (std::exchange(levelIsRunning, true)) return false;
    earnedOnThisLevel = 0.0;
    return true;
}

double EarningController::WorthOfHit(double multiplier) const {
    const engine::Ref<EarningBoost>& boost = globalMonetizationStateControllerReference;
    return earnStateForLevel * multiplier * (boost && boost->IsCoinEarnBoostEnabled() ? kBoostFactor : 1.0);
}
