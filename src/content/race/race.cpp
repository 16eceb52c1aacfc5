#include "content/race/race.h"

#include "content/hud/level_hud.h"
#include "content/layers.h"
#include "content/race/chase_camera.h"
#include "content/race/race_hud.h"
#include "content/ui/widgets.h"
#include "engine/path/scene_path.h"
#include "engine/physics/rigid_body.h"
#include "game/flow/level_announcer.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/race/car_forward_point_controller.h"
#include "game/race/damage_physics.h"
#include "game/race/race_initializer.h"
#include "modules/input/trigger_area_detector.h"

namespace content {
namespace {

/// Mild, because the whole speed counts even when a wall is only grazed, and a vehicle that is not steered
/// drifts to the outside of a bend: sliding along a wall for a second costs a few points, not a race.
std::shared_ptr<DamagePhysicsProfile> WallDamage() {
    auto profile = std::make_shared<DamagePhysicsProfile>();
    profile->name = "Wall";
    profile->baseDamage = 6.0f;
    profile->damageCurve = engine::Curve::Polyline({{0.3f, 0.0f}, {1.0f, 1.0f}});
    profile->damageCooldown = 1.5f;
    return profile;
}

engine::Canvas& AddInputCanvas() {
    engine::Canvas& canvas = CreateCanvas("Race input");
    canvas.SetEnabled(false);
    AddTouchArea(canvas.Owner(), "Steering area").Add<TriggerAreaDetector>();
    return canvas;
}

}  // namespace

engine::VirtualCamera& AddRace(AssembleManager& garage, engine::ScenePath& path, const LevelHud& hud) {
    const CarController& car = *garage.carRB->Owner().Get<CarController>();
    garage.inputCanvas = AddInputCanvas();
    garage.Owner().Add<RaceInitializer>().onStart.Add(hud.announcer, &LevelAnnouncer::AnnounceLaunch);

    engine::SceneObject& race = engine::CreateObject("Race");
    race.Add<PhysicsDistributor>().wallDamageProfile = WallDamage();
    auto& follower = race.Add<CarForwardPointController>();
    follower._path = path;
    follower._carTransform = car.GetTransform();

    LetTouchOnly(layers::kDebris, engine::LayerMask::Of({layers::kGround, layers::kWall, layers::kHazards}));
    LetTouchOnly(layers::kWater, engine::LayerMask::Of({layers::kParts}));
    LetTouchOnly(layers::kTriggers, engine::LayerMask::Of({layers::kParts}));
    AddRaceHud(hud);
    return AddChaseCamera(car, path);
}

}  // namespace content
