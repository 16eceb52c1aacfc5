#pragma once

#include <deque>
#include <limits>
#include <random>

#include "playthrough/hand.h"
#include "playthrough/route.h"

namespace playthrough {

/// What keeps a driver from being perfect. The defaults take nothing away.
struct Limits {
    /// Seconds by which what it sees is late. It then also makes up its mind at most ten times a second.
    float reaction = 0.0f;
    /// The standard deviation, in units, of the error in each sideways place that it heads for.
    float aimError = 0.0f;
    /// How far along the road it sees.
    float lookahead = std::numeric_limits<float>::infinity();
};

/// Keeps a finger on the screen and steers with it.
class Driver {
public:
    /// A careless one keeps to the middle of the road until something stops the vehicle. `random` gives the
    /// errors of its aim, and is needed only when `limits` ask for them.
    Driver(Hand& hand, const content::Track& track, bool careless, Limits limits = {},
           std::mt19937_64* random = nullptr);

    void DriveOneFrame();
    /// Game seconds since the vehicle last got any further, as far as the driver has seen.
    float SecondsHeldUp() const;

private:
    /// What the driver saw at one moment.
    struct Memory {
        double time = 0.0;
        glm::vec2 place;
        float speed = 0.0f;
        float askedAngle = 0.0f;        ///< The steering that its finger had asked for.
        float fingerTravel = 0.0f;      ///< Sideways, in pixels, since the first press: its own doing.
        const RouteFinder::View* view;  ///< The latest look at the road ahead.
    };

    /// What it knows now: what it saw `limits.reaction` ago.
    const Memory& Seen() const;
    float AngleToSteer(const Memory& seen) const;
    /// The steering that its finger has asked for, as far as it knows.
    float AskedAngle(const Memory& seen) const;
    void SteerTo(float angle, float askedAngle);
    float AimError(float offset);

    Hand& hand;
    RouteFinder route;
    bool careless;
    Limits limits;
    std::mt19937_64* random;

    std::deque<Memory> memories;
    std::deque<RouteFinder::View> views;
    float fingerTravel = 0.0f;

    int frames = 0;
    int lastGainFrame = 0;
    float furthest = 0.0f;
    float wantedOffset = 0.0f;
    float aimedOffset = std::numeric_limits<float>::quiet_NaN();  ///< Before the error.
    float aimError = 0.0f;
    float wantedAngle = 0.0f;
    float wayRoundUntil = 0.0f;  ///< The distance up to which even a careless driver looks where it goes.
};

}  // namespace playthrough
