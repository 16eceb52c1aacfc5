/*
 * Runs the launch of the vehicle and then tracks its progress. The first frame hooks
 * `OnStartButton` to the start button. A press with enough wheels raises `onStart`, strips the
 * blocks and weapons of their bodies, frees the vehicle and switches canvases and camera.
 * `_isGameRunning` then lets `OnFrame` find the vehicle's place on the path each frame and hand it
 * to the car controller and the progress bar.
 */
#include "game/race/race_initializer.h"

#include "engine/camera/camera.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/path/scene_path.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/camera/camera_handler.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/race/car_controller.h"
#include "game/race/finish_line.h"
#include "sdk/analytics/analytics_assistant.h"

namespace {

constexpr int kInventoryReturnLevel = 4;
constexpr int kBuildCamera = 0;
constexpr int kRaceCamera = 1;

/// From now on the player may drag parts back into the shop.
void AllowInventoryReturn() {
    engine::Prefs().SetInt(DragHandler::kInventoryReturnKey, 1);
    StringExtender::Debug("INVENTORY_RETURN Flag Set", engine::colors::kGreen);
}

}  // namespace

engine::Transform& RaceInitializer::_endPoint() const {
    return FinishLine::Instance->GetTransform();
}

void RaceInitializer::OnCreate() {
    // Set on creation because `Suspension` subscribes to `onStart` through `Instance` in its first
    // frame.
    Instance = this;
    _trackPath = engine::FindFirst<engine::ScenePath>();
    raceLength = _trackPath->Length();
}

void RaceInitializer::OnFirstFrame() {
    am = AssembleManager::Instance;
    am->assembleCanvas->startButton->onClick.Add(this, &RaceInitializer::OnStartButton);
    carController = CarController::Instance;
    dragHandler = Owner().Get<DragHandler>();
}

void RaceInitializer::OnStartButton() {
    // This also happens on a press that is then refused; the next press simply records the anchors
    // anew.
    RecordWheelAnchors();
    if (std::ssize(am->wheels) < kWheelsToRace) {
        am->assembleCanvas->ShowWheelPrompt();
        return;
    }
    const int level = LevelLoader::CurrentLevel();
    if (level == kInventoryReturnLevel) AllowInventoryReturn();

    carController->RecalculatePivot(0.0f);
    // Listeners run while the parts still have their bodies and the wheels are not yet joined to
    // the vehicle. `Suspension` sets the springs here, before the load comes onto them.
    onStart.Raise();
    LeaveBuildScreen();
    FuseParts();
    am->assembleCanvas->canvas->SetEnabled(false);
    am->inputCanvas->SetEnabled(true);
    ReleaseVehicle();
    engine::Camera::Main()->Owner().Get<CameraHandler>()->Switch(kBuildCamera, kRaceCamera);

    raceStartTime = engine::time::Now();
    _isGameRunning = true;
    // The tire handler and the wall guard stay idle until this is set, so it comes after the
    // vehicle is released.
    carController->raceInitialized = true;
    VantorSDK::AnalyticsAssistant::DesignEvent(
        engine::Format("Start Block Count:{0}:{1}", am->PartCount(), level));
}

void RaceInitializer::RecordWheelAnchors() {
    const engine::Transform& car = carController->GetTransform();
    for (const auto& wheel : am->wheels) {
        wheel->connectedAnchorValue = car.PointToLocal(wheel->GetTransform().Position());
    }
}

void RaceInitializer::LeaveBuildScreen() {
    dragHandler->SetEnabled(false);
    LevelManager::Instance->UI->ShowProgressBar();
    LevelManager::Instance->UI->ShowResetButton();
}

/// Without bodies of their own, the colliders of these parts become the vehicle's.
void RaceInitializer::FuseParts() {
    for (const auto& [location, cell] : am->cells) {
        // The bodies must be gone before `ReleaseVehicle` makes the vehicle's own body dynamic,
        // hence the immediate destruction. A cell may hold no block.
        if (cell.block) engine::DestroyNow(cell.block->rb);
    }
    for (const auto& weapon : am->weapons) engine::DestroyNow(weapon->rb);
}

void RaceInitializer::ReleaseVehicle() {
    engine::Transform& car = am->carRB->GetTransform();
    car.SetParent({});
    car.SetRotation(_trackPath->RotationAt(0.0f, engine::PathEnd::Loop));
    am->carRB->SetKinematic(false);
    for (const auto& wheel : am->wheels) {
        // Unlike blocks and weapons, wheels keep their own bodies and are held by joints.
        wheel->Owner().Get<engine::Joint>()->SetConnectedBody(am->carRB);
        wheel->rb->SetKinematic(false);
    }
    carController->SetEnabled(true);
}

void RaceInitializer::OnFrame() {
    if (!_isGameRunning) return;
    // The nearest point on the path counts, not the distance driven, so driving back lowers the
    // progress. At 150 along a path of 600 it is 0.25.
    _carTraveledDistanceOnPath = _trackPath->ClosestDistance(carController->GetTransform().Position());
    _closestPositionOnCurve = _trackPath->PointAt(_carTraveledDistanceOnPath);
    carController->Progress = _carTraveledDistanceOnPath / raceLength;
    LevelManager::Instance->UI->UpdateProgressBar(carController->Progress);
}
