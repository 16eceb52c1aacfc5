/*
 * Builds the rig for the race view: a target object, and a virtual camera that follows and looks
 * at that target. The controller on the target is given the car, the path and the camera, so it
 * joins the three.
 */
#include "content/race/chase_camera.h"

#include "content/layers.h"
#include "engine/camera/virtual_camera.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"
#include "game/race/car_camera_setup_controller.h"
#include "game/race/car_controller.h"

namespace content {

engine::VirtualCamera& AddChaseCamera(const CarController& car, engine::ScenePath& path) {
    engine::SceneObject& rig = engine::CreateObject("Chase rig");
    engine::SceneObject& target = rig.AddChild("Target");

    auto& view = rig.AddChild("Race camera").Add<engine::VirtualCamera>();
    view.priority = 0;
    view.follow = view.lookAt = target.GetTransform();
    view.followOffset = {0.0f, 8.5f, -12.5f};
    view.followDamping = {0.06f, 0.1f, 0.04f};  // It drops back with speed, which makes a boost felt.
    view.headingDamping = 0.1f;
    // Together with `followOffset` this puts the aim point 14 + 12.5 = 26.5 units ahead of the
    // camera, which from 8.5 up looks down by about 18 degrees.
    view.aimOffset = {0.0f, 0.0f, 14.0f};

    auto& chase = target.Add<CarCameraSetupController>();
    chase._carTransform = car.GetTransform();
    chase._trackPath = path;
    // Read once, here, so `FitDrive` must already have given the car its reporter.
    chase._dragReporter = car._dragReporter;
    chase._carVirtualCamera = view;
    chase._closestCurvePoint_FromCar = rig.AddChild("Track at the car").GetTransform();
    chase._lookAheadPointOnCurveFromCamera = rig.AddChild("Track ahead").GetTransform();
    chase._lookAheadDistance = 16.0f;
    chase._wallLayer = engine::LayerMask::Of({layers::kWall});
    chase._lengthOfWallDetectionRay = 30.0f;
    // Wider than half the road, so that a change of lane hardly swings the view.
    chase._lookAheadOffsetThreshold = 10.0f;
    chase._cameraRotLerpRate = 50.0f;
    chase._minFOV = 62.0f;
    chase._easeInOutCurveForFOV = engine::Curve({{0.0f, 0.0f}, {0.4f, 1.0f}});
    return view;
}

}  // namespace content
