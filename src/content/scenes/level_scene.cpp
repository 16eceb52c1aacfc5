/*
 * Builds a playable level from its plan, in an order where each step takes what earlier ones
 * return. The track feeds the course, props, things and zombies; the camera feeds the HUD, and
 * both feed the garage, whose manager then carries the race.
 */
#include "content/scenes/level_scene.h"

#include <fmt/format.h>

#include "content/garage/garage.h"
#include "content/hud/level_hud.h"
#include "content/lessons/lessons.h"
#include "content/levels/course.h"
#include "content/levels/props.h"
#include "content/levels/track_pieces.h"
#include "content/levels/zombies.h"
#include "content/models/modelling.h"
#include "content/music/soundtrack.h"
#include "content/race/race.h"
#include "content/race/vehicle_sounds.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/physics/rigid_body.h"
#include "foundation/camera/camera_handler.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/race/race_initializer.h"

namespace content {

std::string LevelSceneName(int number) {
    return fmt::format("Level {}", number);
}

void BuildLevelScene(int number, const LevelPlan& plan, std::span<const Landscape> settings) {
    // The models of other landscapes and their props go once this level is built.
    const modelling::shelf::LevelRound round;
    const Track track(plan);
    engine::ScenePath& path = BuildCourse(plan, track);
    AddProps(plan, track);
    PlaceThings(plan, track);

    auto& camera = engine::CreateObject("Camera").Add<engine::Camera>();
    camera.Owner().Add<engine::CameraDirector>();
    const LevelHud hud = AddLevelHud(camera);
    const Garage garage = AddGarage(camera, hud);

    auto& views = camera.Owner().Add<CameraHandler>();
    // The order gives the views their indices: 0 is the garage, which Set(0) below selects, and 1
    // is the race.
    views.cams = {garage.view, AddRace(garage.manager, path, hud)};
    // Dereferenced without a test, so the manager's object must hold a RaceInitializer by now;
    // keep this after AddRace.
    auto& race = *garage.manager.Owner().Get<RaceInitializer>();
    views.Set(0);
    AddVehicleSounds(garage.manager.carRB->Owner(), track);
    AddZombies(plan, track, garage.manager.carRB->GetTransform());
    AddLesson(number, plan, track);
    AddLevelSoundtrack(number, plan.landscape, settings, race, *hud.manager);
    // The garage's rotator is told when the race starts.
    race.onStart.Add(engine::Ref<BaseRotator>(garage.rotator), &BaseRotator::OnRaceStart);
}

}  // namespace content
