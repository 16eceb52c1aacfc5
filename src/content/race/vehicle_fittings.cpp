#include "content/race/vehicle_fittings.h"

#include "content/layers.h"
#include "content/race/race_effects.h"
#include "content/sounds/sounds.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/race/air_resistance.h"
#include "game/race/car_bounce_controller.h"
#include "game/race/car_controller.h"
#include "game/race/car_environment_listener.h"
#include "game/race/suspension.h"
#include "game/race/tire_handler.h"
#include "game/race/wall_guard.h"
#include "game/race/water_marks.h"
#include "game/vehicle/body_part.h"
#include "game/vehicle/health_block_master.h"
#include "game/vehicle/speed_block_master.h"
#include "game/vehicle/wheel.h"
#include "modules/input/drag_reporter.h"

namespace content {
namespace {

using engine::LayerMask;

/// The down force is the same whatever the mass, so a heavier vehicle flies further off a ramp.
constexpr float kBodyMass = 4000.0f;
constexpr float kWheelMass = 100.0f;

void TuneBody(engine::RigidBody& body) {
    body.SetMass(kBodyMass);
    // At the height of the axles and over the middle of the wheels, however lopsided the blocks are.
    body.SetCentreOfMass({0.0f, -0.45f, 0.0f});
    body.angularDrag = 10.0f;
    // Grip and a quick turn of the body keep the slide out of a bend small: the vehicle follows the
    // direction of the road where it is, and every lag behind that carries it towards the outer wall.
    body.sidewaysGrip = 30.0f;
    body.continuous = true;
}

void TuneDriving(CarController& car) {
    car._groundLayer = LayerMask::Of({layers::kGround});
    car.inputMult = 7.0f;           // An eighth of the screen's width is about 23 degrees.
    car.lerpRateTargetRot = 40.0f;  // See `sidewaysGrip`.
    car.maxRotRateByMomentum = engine::Curve::Linear(0.6f, 1.0f);  // Even at rest, to get round an obstacle.
    car.forceShiftMultiplier_OnMaxSpeed = 3.0f;
    car.forceShiftCurve = engine::Curve::Linear();
    // Nothing at the slopes of the road, which the vehicle should follow.
    car.tiltFixMult = engine::Curve::Polyline({{0.0f, 0.0f}, {0.2f, 0.0f}, {1.0f, 0.2f}});
}

/// Top speeds of 21, 25, 29, 32 and 36. The wheels have no drag, or each would cost speed.
void TuneTopSpeed(AirResistance& air) {
    air.dragByForce = engine::Curve::Polyline(
        {{1.0f, 0.95f}, {1.5f, 1.2f}, {2.0f, 1.4f}, {3.0f, 1.85f}, {6.0f, 3.35f}, {12.0f, 6.7f}});
}

void TuneWobble(CarBounceController& bounce) {
    bounce.minAmplitude = 0.1f;
    bounce.maxAmplitude = 0.25f;
    bounce.baseAmplitudeMult = 1.2f;
    bounce.amplitudeHalfLife = 0.18f;
    bounce.discardApmlitude = 0.02f;
    bounce.waveSpeed = 22.0f;
    bounce.lambda = 6.0f;
}

void AddWake(engine::SceneObject& vehicle, int side) {
    engine::SceneObject& emitter = vehicle.AddChild("Wake", {0.9f * float(side), 0.5f, -0.8f});
    auto& wake = emitter.Add<WaterMarks>();
    wake._waterTag = "Water";
    wake._groundLayer = LayerMask::Of({layers::kGround, layers::kWater});
    wake._waterParticle = AddFoam(emitter);
    wake._maxRotationAngle = 0.7f;
}

/// A fallen part is out of the vehicle's way, and hops and spins so that its loss is seen.
void BecomeDebris(Part& part) {
    for (const auto& collider : part.Owner().GetAllInChildren<engine::Collider>()) {
        collider->Owner().SetLayer(layers::kDebris);
        collider->friction = 0.6f;
        collider->bounce = 0.35f;
    }
    engine::RandomSource& random = engine::random::Source();
    part.rb->drag = 0.5f;
    part.rb->angularDrag = 0.8f;
    part.rb->AddForce(engine::kUp * 6.0f + random.InsideUnitSphere() * 3.0f,
                      engine::ForceMode::VelocityChange);
    part.rb->SetAngularVelocity(random.OnUnitSphere() * 9.0f);
    Play(Sound::PartFall);
}

}  // namespace

CarController& FitDrive(engine::RigidBody& body, engine::Transform& root) {
    engine::SceneObject& vehicle = body.Owner();
    TuneBody(body);
    vehicle.Add<SpeedBlockMaster>();
    vehicle.Add<HealthBlockMaster>().hpBarPosition =
        vehicle.AddChild("Health bar", {0.0f, 1.9f, -0.4f}).GetTransform();
    vehicle.Add<CarEnvironmentListener>().collisionDamageLayer =
        LayerMask::Of({layers::kWall, layers::kHazards});
    vehicle.Add<CarBounceController>(TuneWobble);
    vehicle.Add<AirResistance>(TuneTopSpeed);
    vehicle.Add<Suspension>();
    vehicle.Add<WallGuard>().walls = LayerMask::Of({layers::kWall});
    vehicle.Add<TireHandler>();
    AddWake(vehicle, -1);
    AddWake(vehicle, 1);

    auto& car = vehicle.Add<CarController>(TuneDriving);
    car.SetEnabled(false);
    car.root = root;
    car._dragReporter = vehicle.Add<DragReporter>();
    return car;
}

void FitForRace(BodyPart& part, glm::vec3 exhaust) {
    FitForRace(static_cast<Part&>(part));
    part.blinkMat = engine::Material::Make(engine::Shader::Damage);
    part.showDamageIndicator = true;
    part.showFumes = true;
    part.fume = AddFumes(part.Owner(), exhaust);
}

void FitForRace(Wheel& wheel) {
    FitForRace(static_cast<Part&>(wheel));
    wheel.rb->SetMass(kWheelMass);
    wheel.Owner().Add<engine::Joint>();
    wheel.waterParticle = AddSpray(wheel.Owner());
}

void FitForRace(Part& part) {
    for (const auto& collider : part.Owner().GetAll<engine::Collider>()) collider->friction = 0.0f;
    part.OnPartKnockedOffEvent.Bind(&part, [&part] { BecomeDebris(part); });
}

}  // namespace content
