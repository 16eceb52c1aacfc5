#pragma once

#include "playthrough/hand.h"
#include "playthrough/route.h"

namespace playthrough {

/// Keeps a finger on the screen and steers with it.
class Driver {
public:
    /// A careless one keeps to the middle of the road until something stops the vehicle.
    Driver(Hand& hand, const content::Track& track, bool careless)
        : hand(hand), route(track), careless(careless) {}

    void DriveOneFrame();
    /// Game seconds since the vehicle last got any further.
    float SecondsHeldUp() const;

private:
    float AngleToSteer(glm::vec2 place, float speed) const;
    void SteerTo(float angle);

    Hand& hand;
    RouteFinder route;
    bool careless;
    int frames = 0;
    int lastGainFrame = 0;
    float furthest = 0.0f;
    float wantedOffset = 0.0f;
    float wayRoundUntil = 0.0f;  ///< The distance up to which even a careless driver looks where it goes.
};

}  // namespace playthrough
