#include "playthrough/driver.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"

namespace playthrough {
namespace {

constexpr int kFramesBetweenLooks = 6;  ///< Also the least time in which a limited driver changes its mind.
constexpr float kLeastGain = 2.0f;
constexpr float kWayRoundLength = 10.0f;
constexpr float kSecondsToCorrect = 0.5f;
constexpr float kMostAngle = 35.0f;
constexpr float kAngleToGetFree = 80.0f;
constexpr float kMostPixelsAFrame = 40.0f;
constexpr glm::vec2 kGrip{0.5f, 0.2f};  ///< As shares of the screen.

float HalfWidthOfVehicle() {
    int reach = 0;
    for (const auto& [location, cell] : AssembleManager::Instance->cells)
        reach = std::max(reach, std::abs(location.x));
    return static_cast<float>(reach) + 1.3f;
}

/// Steering asked for by a pixel of sideways drag within one physics step.
float DegreesPerPixel() {
    return CarController::Instance->inputMult * 2400.0f / engine::ScreenSize().y *
           engine::time::PhysicsStep();
}

}  // namespace

Driver::Driver(Hand& hand, const content::Track& track, bool careless, Limits limits, std::mt19937_64* random)
    : hand(hand), route(track), careless(careless), limits(limits), random(random) {
    if (limits.aimError > 0.0f && !random) throw std::invalid_argument("an aim error needs random numbers");
}

void Driver::DriveOneFrame() {
    const CarController& car = *CarController::Instance;
    const engine::RigidBody& body = *car.rb;
    const double now = engine::time::Now();
    const glm::vec2 here = route.PlaceOf(body.Position());

    const bool decides = frames % kFramesBetweenLooks == 0;
    if (decides) views.push_back(route.LookAhead(here.y));
    memories.push_back(
        {now, here, glm::length(body.Velocity()), car.AskedAngle(), fingerTravel, &views.back()});
    while (memories.size() > 1 && memories[1].time <= now - limits.reaction) memories.pop_front();
    while (memories.front().view != &views.front()) views.pop_front();

    const Memory& seen = Seen();
    if (seen.place.y > furthest + kLeastGain) {
        furthest = seen.place.y;
        lastGainFrame = frames;
    }
    if (SecondsHeldUp() > 1.0f) wayRoundUntil = seen.place.y + kWayRoundLength;
    if (decides) {
        const bool looks = !careless || seen.place.y < wayRoundUntil;
        const float offset = looks ? route.ChooseOffset(*seen.view, seen.place, seen.speed,
                                                        HalfWidthOfVehicle(), limits.lookahead)
                                   : 0.0f;
        wantedOffset = offset + AimError(offset);
    }
    // Without a reaction time it steers at every frame, with one only when it makes up its mind.
    if (decides || limits.reaction == 0.0f) wantedAngle = AngleToSteer(seen);

    if (frames++ == 0) {
        hand.Press(engine::ScreenSize() * kGrip);
    } else {
        SteerTo(wantedAngle, AskedAngle(seen));
    }
}

const Driver::Memory& Driver::Seen() const {
    return memories.front();
}

float Driver::SecondsHeldUp() const {
    return static_cast<float>(frames - lastGainFrame) * engine::time::Delta();
}

float Driver::AngleToSteer(const Memory& seen) const {
    const float aside = wantedOffset - seen.place.x;
    if (SecondsHeldUp() > 1.5f && std::abs(aside) > 1.0f) return engine::Sign(aside) * kAngleToGetFree;
    const float angle = glm::degrees(std::atan2(aside, std::max(seen.speed, 8.0f) * kSecondsToCorrect));
    return std::clamp(angle, -kMostAngle, kMostAngle);
}

float Driver::AskedAngle(const Memory& seen) const {
    // It knows what its own finger has done since, as a person does.
    return seen.askedAngle + (fingerTravel - seen.fingerTravel) * DegreesPerPixel();
}

void Driver::SteerTo(float angle, float askedAngle) {
    const glm::vec2 screen = engine::ScreenSize();
    // Half at a time, since not every frame has a physics step that takes the movement in.
    const float pixels = 0.5f * (angle - askedAngle) / DegreesPerPixel();

    const glm::vec2 next =
        hand.Position() + glm::vec2(std::clamp(pixels, -kMostPixelsAFrame, kMostPixelsAFrame), 0.0f);
    if (next.x > 0.0f && next.x < screen.x) {
        fingerTravel += next.x - hand.Position().x;
        hand.MoveTo(next);
    } else {
        hand.Release();
        hand.Step();
        hand.Press(screen * kGrip);
    }
}

float Driver::AimError(float offset) {
    // A new place to head for is missed anew; one kept is missed as before.
    if (offset != aimedOffset) {
        aimedOffset = offset;
        aimError = limits.aimError > 0.0f ? std::normal_distribution(0.0f, limits.aimError)(*random) : 0.0f;
    }
    return aimError;
}

}  // namespace playthrough
