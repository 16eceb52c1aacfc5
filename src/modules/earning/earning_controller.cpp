/*
 * Holds the movement and the worth of hits that coins and points share. A `Flight` is stepped from
 * outside, first with `Jump` until that sets its flag, then with `FlyTo` until it returns nothing.
 */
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

std::optional<float> EarningController::Flight::Jump(engine::Transform& object, float speed, float seconds) {
    const float left = Approach(object, initialPositionOfDisplacement, speed * seconds);
    // At a speed of 10 the object arrives within 0.25 units. With 1.5 of 2 units left the result
    // is 0.25. A jump of no length counts as arrived at once, so the share is not computed over a
    // zero distance.
    if (left > speed * kArrivalTime) return engine::InverseLerp(initialDistanceFromDisplacement, 0.0f, left);

    object.SetPosition(initialPositionOfDisplacement);
    // The flight starts at full size, whatever scale the caller's curve gave last.
    object.SetLocalScale(1.0f);
    isInitialDisplacementComplete = true;
    return std::nullopt;
}

std::optional<float> EarningController::Flight::FlyTo(engine::Transform& object, glm::vec3 target,
                                                      float jumpSpeed, float seconds) const {
    const float left = Approach(object, target, jumpSpeed * kFlightSpeedFactor * seconds);
    // The limit uses the jump speed, so it is the same distance as in the jump.
    if (left > jumpSpeed * kArrivalTime)
        return engine::InverseLerp(initialDistanceFromDisplacementToTarget, 0.0f, left);

    object.SetPosition(target);
    return std::nullopt;
}

double EarningController::WorthOfHit(double amountPerHit, double multiplier) const {
    const engine::Ref<EarningBoost>& boost = globalMonetizationStateControllerReference;
    return amountPerHit * multiplier * (boost && boost->IsCoinEarnBoostEnabled() ? kBoostFactor : 1.0);
}
