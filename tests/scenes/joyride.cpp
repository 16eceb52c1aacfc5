/*
 * Builds a playable scene for each level plan, in which one of three car controllers and one of
 * four camera rigs run over a course without its things. JoyrideScene swaps the build step of the
 * project's scenes from index 1 on, and that step lays the course, then adds the HUD, joystick,
 * car, pivots and camera rig in turn. The controller's turn event links car and camera:
 * AddController returns it and Rig::Add binds it for V2 to V4. Marshal, on the car, announces the
 * launch, keeps the pivot index ahead of the car and reports the finish.
 */
#include "scenes/joyride.h"

#include "content/hud/level_hud.h"
#include "content/layers.h"
#include "content/levels/course.h"
#include "content/levels/track_pieces.h"
#include "content/models/part_models.h"
#include "content/project.h"
#include "content/ui/widgets.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/path/scene_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/step_smoother.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/input/joystick.h"
#include "game/flow/level_announcer.h"
#include "game/flow/level_manager.h"
#include "game/race/alternatives/car_custom_controller.h"
#include "game/race/alternatives/joystick_cars.h"
#include "game/race/alternatives/look_ahead_camera.h"
#include "game/race/alternatives/turning_cameras.h"
#include "game/race/car_forward_point_controller.h"

namespace test {
namespace {

using engine::Curve;
using engine::SceneObject;
using TurnEvent = engine::BindableEvent<float>;

constexpr engine::LayerMask kGround = engine::LayerMask::Of({content::layers::kGround});
// Distance along the track from one pivot to the next. AddPivots multiplies by it and Marshal
// divides by it, so an index names the right pivot only while both use the same value.
constexpr float kPivotSpacing = 20.0f;
// V2 gets this and the aim offset as its initial values too, so it starts from the same view that
// AddRig gives the virtual camera.
constexpr glm::vec3 kCameraOffset{0, 7, -12};
constexpr glm::vec3 kAimOffset{0, 1, 8};

/// Does for a joyride what the launch and the track do for a race.
class Marshal : public engine::Component {
public:
    engine::Ref<LevelAnnouncer> announcer;

protected:
    // The announcer has to be set before the first frame; BuildJoyride assigns it as soon as the
    // component is added.
    void OnFirstFrame() override { announcer->AnnounceLaunch(); }

    void OnFrame() override {
        // The instance is used without a null check, so AddPivots must have run by the time frames
        // start.
        CarForwardPointController& track = *CarForwardPointController::Instance;
        // Picks the pivot ahead of the car, not the nearest one: at 45 units, 45 / 20 floors to 2
        // and the index is 3, the pivot at 60. At the start the index is 1, since pivot 0 lies
        // under the car.
        track.PivotPointIndex = 1 + engine::FloorToInt(track.CarDistanceTraveled() / kPivotSpacing);
    }

    void OnTriggerEnter(engine::Collider& other) override {
        // The tag is read from the object that owns the collider. Triggers with another tag are
        // ignored.
        if (other.Owner().tag == "Ending") LevelManager::Instance->LevelCompleted();
    }
};

// Holds references to objects of the scene, so a copy still means the same car.
struct Car {
    SceneObject& object;
    engine::Refs<engine::Transform> tyres;  ///< The front pair first. Each hangs on a hub of its own.
};

Car BuildCar() {
    Car car{engine::CreateObject("Car", {0, content::Track::kStartHeight + 0.8f, 0})};
    car.object.SetLayer(content::layers::kParts);
    auto& body = car.object.Add<engine::RigidBody>();
    body.SetMass(1000.0f);
    body.drag = 1.0f;
    body.angularDrag = 10.0f;
    body.sidewaysGrip = 8.0f;
    body.continuous = true;
    engine::AddMesh(car.object.AddChild("Cockpit", {0, 0.2f, 0.1f}), content::CockpitModel("HotRod").mesh);
    engine::AddMesh(car.object.AddChild("Block", {0, 0.2f, -0.9f}), content::BlockModel("Crate").mesh);

    // The order matters: z of 1.1 comes first, so tyres 0 and 1 are the front pair that
    // AddJoystickCar steers by.
    for (const float z : {1.1f, -0.9f}) {
        for (const float x : {-0.72f, 0.72f}) {
            SceneObject& hub = car.object.AddChild("Hub", {x, -0.3f, z});
            // The hub itself does not roll, only what hangs below it spins, so friction on its
            // sphere would drag on the car.
            hub.Add<engine::SphereCollider>().friction = 0.0f;
            SceneObject& tyre = hub.AddChild("Tyre");
            // An x of -0.72 gives a scale of -1, which mirrors the one tyre mesh for the left
            // side.
            tyre.GetTransform().SetLocalScale({engine::Sign(x), 1, 1});
            engine::AddMesh(tyre, content::WheelModelOf("BasicWheel").tire);
            car.tyres.emplace_back(tyre.GetTransform());
        }
    }
    return car;
}

// Sets up what the two joystick controllers have in common. It relies on both having fields of the
// same names; CarCustomController has its own set and its own function.
template <class Controller>
Controller& AddJoystickCar(const Car& car) {
    auto& controller = car.object.Add<Controller>();
    controller.SetSpeed(0.0f, 1800.0f);
    controller.traction = 6.0f;
    controller.speedCurve = Curve::Constant(1.0f);
    // Rises steeply at first: an input of 0.05 lies halfway between the two points and gives
    // 0.275.
    controller.turnCurve = Curve::Polyline({{0.0f, 0.05f}, {0.1f, 0.5f}});
    controller.driftCurve = Curve::Constant(3.0f);
    controller.forceOrigin = car.object.AddChild("Force origin", {0, -1.5f, 0}).GetTransform();
    controller.tireMeshes = car.tyres;
    // These are the hubs, not the tyres. Steering and spinning thus act on different transforms
    // and do not overwrite each other. The tyres must still hang directly on their hubs when this
    // runs.
    controller.frontTires = {car.tyres[0]->Parent(), car.tyres[1]->Parent()};
    return controller;
}

CarCustomController& AddCustomCar(const Car& car) {
    auto& controller = car.object.Add<CarCustomController>();
    // One mode serves all three forces, so the figures below have to be tuned for it together.
    controller._forceModeForForwardVelocity = controller._forceModeForAngulerVelocity =
        controller._forceModeForFakeGravity = engine::ForceMode::VelocityChange;
    controller._forwardAcceleration = 36.0f;
    controller._maxForwardVelocity = 28.0f;
    controller._angulerAcceleration = 20.0f;
    controller._maxAngulerVelocity = 1.2f;
    controller._groundLayer = kGround;
    controller._fakeGravity = 40.0f;
    controller._fakeGravityCurve = Curve::Linear(0.5f, 1.0f);

    // The spin is about z, so each tyre goes on an axle whose z points to the car's right.
    for (const auto& tyre : car.tyres) {
        // The hub must be fetched before the tyre is moved below, because from then on the tyre's
        // parent is the axle.
        SceneObject& axle = tyre->Parent()->Owner().AddChild("Axle");
        axle.GetTransform().SetLocalEuler({0, 90, 0});
        tyre->SetParent(axle.GetTransform());
        auto& rotation = axle.Add<CarWheelRotation>();
        rotation._carCustomController = controller;
        // The axle is what gets spun; the tyre, with its mirrored scale on the left, just rides
        // along.
        rotation._wheelMeshTransformRefeference = axle.GetTransform();
        rotation._maxRotationTorque = 900.0f;
    }
    return controller;
}

// Adds exactly one controller and returns its turn event. The event is a member of that component,
// so the reference holds for as long as the component does. A kind other than Custom and OG ends
// up as Experimental, which needs two more values than OG.
TurnEvent& AddController(const Car& car, JoyrideCar kind) {
    if (kind == JoyrideCar::Custom) return AddCustomCar(car).OnPassingInterpolatedAngulerVelocity;
    if (kind == JoyrideCar::OG) return AddJoystickCar<CarControllerOG>(car).OnPassingInterpolatedTurnValue;
    auto& controller = AddJoystickCar<CarControllerExperimental>(car);
    controller.turn = 52.0f;
    controller._gravityMassConvertion = 30.0f;
    return controller.OnPassingInterpolatedTurnValue;
}

void AddJoystick() {
    SceneObject& area = content::AddTouchArea(content::CreateCanvas("Input").Owner(), "Joystick");
    engine::Image& base = content::AddImage(area, "Base", content::sprites::Disc(), {{0, -850}, {{400, 400}}},
                                            content::theme::kInk.WithAlpha(0.4f));
    // A child of the base, so an empty position puts it at the base's middle. The icon is in turn
    // a child of the knob and moves with it.
    engine::Image& knob =
        content::AddImage(base.Owner(), "Knob", content::sprites::Disc(), {{}, {{190, 190}}});
    content::AddIcon(knob.Owner(), content::Icon::Steer, {}, 150, content::theme::kTrim);
    auto& joystick = area.Add<Joystick>();
    joystick.background = base.GetWidget();
    joystick.handle = knob.GetWidget();
}

void AddPivots(engine::ScenePath& path, const content::Track& track, const Car& car) {
    auto& follower = path.Owner().Add<CarForwardPointController>();
    follower._path = path;
    follower._carTransform = car.object.GetTransform();
    // Runs one spacing past the end, because Marshal looks one pivot ahead. On a track of 90 the
    // pivots stand at 0 to 100, and a car at 90 asks for index 5, which is the last of them.
    for (int pivot = 0; float(pivot) * kPivotSpacing <= track.Length() + kPivotSpacing; ++pivot) {
        const float distance = float(pivot) * kPivotSpacing;
        follower._pivotPoints.emplace_back(
            engine::CreateObject("Pivot", track.SectionAt(distance).centre).GetTransform());
    }
}

// Bundles what the camera functions need, so that each takes one argument. The references are to
// objects that live in the scene.
struct Rig {
    engine::VirtualCamera& camera;
    SceneObject& target;
    engine::Transform& car;
    TurnEvent& onTurn;

    template <class Camera>
    Camera& Add() const {
        // The camera component goes on the target object, not on the car or on the virtual camera.
        auto& added = target.Add<Camera>();
        added._followerTransform = car;
        added._groundLayer = kGround;
        added._carVirtualCamera = camera;
        added._maxFOV = 75.0f;
        added._easeInOutCurveForFOV = Curve::EaseInOut();
        // Bound through the base class, so Add works only for cameras that derive from
        // TurningCamera.
        onTurn.Bind(&added, &TurningCamera::OnPassingInterpolatedTurning);
        return added;
    }
};

void AddSlidingCamera(const Rig& rig) {
    auto& camera = rig.Add<CameraIterationV2>();
    camera._cameraForwardVelocity = 100.0f;
    camera._initialPosiitionOffset = kCameraOffset;
    camera._initialAimOffset = kAimOffset;
    // The signs are opposite: as the position slides to one side the aim slides to the other,
    // which swings the view into the turn.
    camera._maxPositionHorizontalOffset = -2.0f;
    camera._maxAimHorizontalOffset = 2.0f;
    camera._rateOfChangeForPositionOffset = camera._rateOfChangeForAimOffset = 1.5f;
    camera._easeInOutCurveForPositionOffset = camera._easeInOutCurveForAimOffset = Curve::EaseInOut();
}

void AddGroupCamera(const Rig& rig) {
    auto& camera = rig.Add<CameraIterationV4>();
    camera._targetGroup = engine::CreateObject("Group").Add<engine::TargetGroup>();
    camera._heightDampingVelocity = 6.0f;
    camera._minLookAheadOffset = 16.0f;
    camera._waypointSwapVelocity = 60.0f;
    // Replaces the look-at target and aim offset that AddRig has set, so this has to run after
    // those defaults. The camera still follows the rig's target.
    rig.camera.lookAt = camera._targetGroup->GetTransform();
    rig.camera.aimOffset = engine::kUp;
    rig.camera.aimDamping = 0.15f;
}

void AddLookAheadCamera(const Rig& rig, engine::ScenePath& path) {
    // Added directly instead of through Rig::Add: this camera is set up from the path and two
    // guide objects, and hears nothing of the turn event.
    auto& camera = rig.target.Add<CameraIteratuinV5>();
    camera._carTransform = rig.car;
    camera._trackPath = path;
    camera._cameraSetup = rig.target.GetTransform();
    camera._closestCurvePoint_FromCar = engine::CreateObject("Guide at the car").GetTransform();
    camera._lookAheadPointOnCurveFromCamera = engine::CreateObject("Guide ahead").GetTransform();
    camera._lookAheadDistance = 25.0f;
}

void AddRig(JoyrideCamera kind, const Car& car, TurnEvent& onTurn, engine::ScenePath& path) {
    const Rig rig{engine::CreateObject("Chase camera").Add<engine::VirtualCamera>(),
                  engine::CreateObject("Camera target"), car.object.GetTransform(), onTurn};
    rig.target.Add<engine::StepSmoother>();
    rig.camera.priority = 100;
    // Defaults for every kind. They come before the switch because AddGroupCamera overwrites some
    // of them.
    rig.camera.follow = rig.camera.lookAt = rig.target.GetTransform();
    rig.camera.followOffset = kCameraOffset;
    rig.camera.aimOffset = kAimOffset;

    switch (kind) {
        case JoyrideCamera::V2: AddSlidingCamera(rig); break;
        case JoyrideCamera::V3: rig.Add<CameraIterationV3>(); break;
        case JoyrideCamera::V4: AddGroupCamera(rig); break;
        case JoyrideCamera::V5: AddLookAheadCamera(rig, path); break;
    }
}

void BuildJoyride(content::LevelPlan plan, JoyrideCar carKind, JoyrideCamera cameraKind) {
    // The plan came by value, so this empties a copy. It must happen before the track, the course
    // and the placing of things read the plan.
    plan.things.clear();
    const content::Track track(plan);
    engine::ScenePath& path = content::BuildCourse(plan, track);
    content::PlaceThings(plan, track);

    auto& eye = engine::CreateObject("Camera").Add<engine::Camera>();
    eye.Owner().Add<engine::CameraDirector>();
    const content::LevelHud hud = content::AddLevelHud(eye);
    AddJoystick();

    const Car car = BuildCar();
    // Marshal must sit on the car to receive the car's trigger contacts. Its announcer comes from
    // the HUD, which is why the HUD is built earlier.
    car.object.Add<Marshal>().announcer = hud.announcer;
    AddPivots(path, track, car);
    // AddController runs as an argument, so the controller and its event exist before the rig
    // binds to them.
    AddRig(cameraKind, car, AddController(car, carKind), path);
}

}  // namespace

engine::EngineSettings JoyrideScene(JoyrideCar car, JoyrideCamera camera) {
    engine::EngineSettings settings{.project = content::MakeProject(),
                                    .services = content::MakeLocalServices()};
    // Counting starts at 1, so the first entry of the build list keeps its own build step. A plan
    // without a matching entry makes at() throw.
    for (int scene = 1;
         const content::LevelPlan& plan : content::LoadLevelPlans(engine::DefaultAssetFolder()))
        settings.project.buildList.at(scene++).build = [=] { BuildJoyride(plan, car, camera); };
    return settings;
}

}  // namespace test
