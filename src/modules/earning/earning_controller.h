#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

/// Tells whether hits earn double just now.
class EarningBoost {
public:
    virtual ~EarningBoost() = default;

    virtual bool IsCoinEarnBoostEnabled() const = 0;
};

/// What earning coins and earning points share: each hit is worth an amount, shown by an object that jumps
/// out of the hit and then flies, twice as fast, to a target.
class EarningController : public engine::Component {
public:
    glm::vec3 animationPosition;  ///< From the end of the jump to the end of the flight.
    engine::Ref<EarningBoost> globalMonetizationStateControllerReference;  ///< Optional.

protected:
    /// The way of one object.
    struct Flight {
        glm::vec3 initialPositionOfDisplacement;  ///< Where the jump ends.
        float initialDistanceFromDisplacement = 0.0f;
        float initialDistanceFromDisplacementToTarget = 0.0f;
        bool isInitialDisplacementComplete = false;

        /// Both move the object for one tick. They return the share of that stretch that lies behind it, or
        /// nothing once it has arrived.
        std::optional<float> Jump(engine::Transform& object, float speed, float seconds);
        std::optional<float> FlyTo(engine::Transform& object, glm::vec3 target, float jumpSpeed,
                                   float seconds) const;
    };

    double WorthOfHit(double amountPerHit, double multiplier) const;
};
