#include "playthrough/driver.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"

namespace playthrough {
namespace {

constexpr int kFramesBetweenLooks = 6;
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

}  // namespace

void Driver::DriveOneFrame() {
    const engine::RigidBody& body = *CarController::Instance->rb;
    const glm::vec2 place = route.PlaceOf(body.Position());
    const float speed = glm::length(body.Velocity());

    if (place.y > furthest + kLeastGain) {
        furthest = place.y;
        lastGainFrame = frames;
    }
    if (SecondsHeldUp() > 1.0f) wayRoundUntil = place.y + kWayRoundLength;
    if (frames % kFramesBetweenLooks == 0) {
        const bool looks = !careless || place.y < wayRoundUntil;
        wantedOffset = looks ? route.ChooseOffset(place, speed, HalfWidthOfVehicle()) : 0.0f;
    }

    if (frames++ == 0) {
        hand.Press(engine::ScreenSize() * kGrip);
    } else {
        SteerTo(AngleToSteer(place, speed));
    }
}

float Driver::SecondsHeldUp() const {
    return static_cast<float>(frames - lastGainFrame) * engine::time::Delta();
}

float Driver::AngleToSteer(glm::vec2 place, float speed) const {
    const float aside = wantedOffset - place.x;
    if (SecondsHeldUp() > 1.5f && std::abs(aside) > 1.0f) return engine::Sign(aside) * kAngleToGetFree;
    const float angle = glm::degrees(std::atan2(aside, std::max(speed, 8.0f) * kSecondsToCorrect));
    return std::clamp(angle, -kMostAngle, kMostAngle);
}

void Driver::SteerTo(float angle) {
    const CarController& car = *CarController::Instance;
    const glm::vec2 screen = engine::ScreenSize();
    const float degreesPerPixel = car.inputMult * 2400.0f / screen.y * engine::time::PhysicsStep();
    // Half at a time, since not every frame has a physics step that takes the movement in.
    const float pixels = 0.5f * (angle - car.AskedAngle()) / degreesPerPixel;

    const glm::vec2 next =
        hand.Position() + glm::vec2(std::clamp(pixels, -kMostPixelsAFrame, kMostPixelsAFrame), 0.0f);
    if (next.x > 0.0f && next.x < screen.x) {
        hand.MoveTo(next);
    } else {
        hand.Release();
        hand.Step();
        hand.Press(screen * kGrip);
    }
}

}  // namespace playthrough
