/*
 * Builds the garage: the workshop around it, the manager with its handlers and pools, and a
 * turning base with the vehicle on it. `AddGarage` creates the build screen early, because the
 * rotator and `AddVehicle` reach their widgets through `garage.assembleCanvas`. The vehicle, the
 * markers and the turntable are all children of the base, so one rotation carries them together.
 * The caller gets back the manager, the camera view and the rotator.
 */
#include "content/garage/garage.h"

#include "content/garage/build_screen.h"
#include "content/garage/marker_template.h"
#include "content/garage/part_catalogue.h"
#include "content/garage/part_templates.h"
#include "content/garage/vehicle_framing.h"
#include "content/hud/level_hud.h"
#include "content/models/workshop_models.h"
#include "content/race/vehicle_fittings.h"
#include "content/sounds/sounds.h"
#include "content/ui/theme.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_kit.h"
#include "game/flow/level_manager.h"
#include "game/flow/unlock_progress_displayer.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_handler.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/data_handler.h"
#include "game/garage/drag_handler.h"
#include "game/garage/pools.h"
#include "game/garage/saved_car_builder.h"
#include "game/garage/target_handler.h"
#include "game/vehicle/health_block_master.h"
#include "game/vehicle/speed_block_master.h"

namespace content {
namespace {

using engine::SceneObject;

// Shared by floor, wall and turntable, so they meet at one height, one unit below their parents'
// origins.
constexpr glm::vec3 kFloor{0.0f, -1.0f, 0.0f};

// Adds a flat, dull surface that casts no shadow. It returns the transform because `AddView` hands
// the turntable's to the framing.
engine::Transform& AddFlooring(SceneObject& parent, std::string name, std::shared_ptr<engine::Mesh> mesh) {
    engine::MeshRenderer& renderer =
        engine::AddMesh(parent.AddChild(std::move(name), kFloor), std::move(mesh));
    renderer.OwnMaterial().gloss = 0.0f;
    renderer.castsShadows = false;
    return renderer.GetTransform();
}

void AddWorkshop() {
    SceneObject& workshop = engine::CreateObject("Workshop");
    AddFlooring(workshop, "Floor", WorkshopFloorMesh());
    engine::AddMesh(workshop.AddChild("Wall", kFloor), WorkshopMesh());
}

// Makes one part pool and one marker pool for each type, in the order of `kPartTypes`. Templates
// are added by rising id, so a part's id is its index in both pools: id 2 is the third template in
// each. Adding to one list without the other would pair parts with the wrong markers.
void AddPools(SceneObject& root) {
    auto& pools = root.Add<Pools>();
    for (const PartType type : kPartTypes) {
        SceneObject& holder = root.AddChild(fmt::format("{} pools", NameOf(type)));
        // `emplace_back` returns a reference to the new element; plain `auto` copies it, so
        // `parts` stays valid when the vector grows in later rounds.
        const auto parts = pools.partPools.emplace_back(holder.Add<PartPool>());
        const auto markers = pools.targetPools.emplace_back(holder.Add<TargetPool>());
        for (int id = 0; id < std::ssize(Catalogue().Of(type).parts); ++id) {
            parts->templates.push_back(PartTemplate(type, id));
            markers->templates.push_back(MarkerTemplate(type, id));
        }
    }
}

// Needs `garage.assembleCanvas` to be set. Bodies and wheels get separate holders under "Parts",
// the transform that `FitDrive` receives.
void AddVehicle(AssembleManager& garage, SceneObject& base) {
    SceneObject& vehicle = base.AddChild("Vehicle");
    SceneObject& parts = vehicle.AddChild("Parts");
    garage.carBody = parts.AddChild("Body").GetTransform();
    garage.carWheels = parts.AddChild("Wheels").GetTransform();
    garage.carRB = vehicle.Add<engine::RigidBody>();
    // Kinematic, so that gravity and collisions do not move the vehicle off the turntable while it
    // is being built.
    garage.carRB->SetKinematic(true);
    // Comes before the lines below, which fetch the two block masters from the vehicle and use
    // them at once; this function does not add them itself.
    FitDrive(*garage.carRB, parts.GetTransform());
    garage.assembleCanvas->speedBlockMaster = vehicle.Get<SpeedBlockMaster>();
    garage.assembleCanvas->healthBlockMaster = vehicle.Get<HealthBlockMaster>();
    garage.assembleCanvas->speedBlockMaster->vehicle = garage;
    garage.assembleCanvas->healthBlockMaster->vehicle = garage;
}

// Common settings for the garage's paper scraps. Nothing plays by itself: the snap sparks are
// emitted by hand, and the upgrade burst is left to the manager. The mesh is white so that the
// palette alone gives the colour.
engine::ParticleSystem& AddConfetti(SceneObject& parent, std::string name, glm::vec3 position) {
    auto& confetti = parent.AddChild(std::move(name), position).Add<engine::ParticleSystem>();
    confetti.playOnEnable = false;
    confetti.mesh = engine::shapes::Box({1.0f, 0.3f, 1.0f}, engine::colors::kWhite).ToMesh();
    confetti.palette = {theme::kTrim, theme::kCard};
    confetti.radius = 0.45f;
    confetti.lifetime = {0.3f, 0.5f};
    confetti.speed = {1.5f, 3.0f};
    confetti.size = {0.07f, 0.13f};
    confetti.spin = {200.0f, 600.0f};
    // Shrinking starts at 60 per cent of a scrap's life: one that lives 0.5 seconds shrinks during
    // its last 0.2.
    confetti.sizeOverLife = engine::Curve::Polyline({{0.6f, 1.0f}, {1.0f, 0.0f}});
    return confetti;
}

engine::ParticleSystem& AddUpgradeBurst(SceneObject& base) {
    engine::ParticleSystem& burst = AddConfetti(base, "Upgrade burst", {0.0f, 0.5f, 0.5f});
    // Turns the system's forward direction, +z, to point straight up, so the burst rises from the
    // vehicle like a fountain.
    burst.GetTransform().SetLocalEuler({-90.0f, 0.0f, 0.0f});
    burst.bursts = {{.count = 90}};
    burst.palette = {theme::kTrim, theme::kAccent, theme::kBoost, theme::kGo, theme::kCard};
    burst.spread = 55.0f;
    burst.lifetime = {0.9f, 1.4f};
    burst.speed = {3.0f, 6.0f};
    burst.gravity = 0.7f;
    return burst;
}

void AddDragging(SceneObject& root) {
    constexpr int kSparksAtSnap = 18;
    auto& drag = root.Add<DragHandler>();
    drag.canvasClearance = 0.8f;
    drag.onPickedUp.Bind([] { Play(Sound::PickUp); });

    engine::ParticleSystem& sparks = AddConfetti(root, "Snap sparks", {});
    // Runs for each drop, whether it succeeded or not. `sparks` is captured by reference, so it
    // must live as long as the handler can be called; both belong to the same root.
    drag.onDropped.Bind(&sparks, [&sparks](const Part& part) {
        Play(part.assembled ? Sound::PartSnap : Sound::Refuse);
        if (!part.assembled) return;
        // The one emitter is moved before it emits, or the sparks would appear where the previous
        // part snapped on.
        sparks.GetTransform().SetPosition(part.GetTransform().Position());
        sparks.Emit(kSparksAtSnap);
    });
}

engine::VirtualCamera& AddView(AssembleManager& garage, SceneObject& base) {
    SceneObject& view = engine::CreateObject("Garage view");
    auto& framing = view.Add<VehicleFraming>();
    framing.garage = garage;
    framing.base = base.GetTransform();
    // The mesh takes its radius from `VehicleFraming`, so the drawn turntable and the one the
    // camera reckons with stay the same size.
    framing.turntable = AddFlooring(base, "Turntable", TurntableMesh(VehicleFraming::kTurntableRadius));
    return view.Add<engine::VirtualCamera>();
}

void AddUnlockProgress(const LevelHud& hud) {
    const UnlockCard& card = hud.success.unlock;
    auto& progress = hud.manager->Owner().Add<UnlockProgressDisplayer>();
    progress.root = card.root;
    progress.halo = card.halo;
    progress.bgImage = card.silhouette;
    progress.fillImage = card.fill;
    progress.percentageText = card.percentage;
    // Added to the component's own default delay, so the fill still waits its usual time after the
    // panel appears.
    progress.fillDelay += hud.manager->completedUIDelay;  // Or it would be over before the panel shows.
}

}  // namespace

Garage AddGarage(engine::Camera& camera, const LevelHud& hud) {
    AddWorkshop();
    AddUnlockProgress(hud);

    SceneObject& root = engine::CreateObject("Garage");
    auto& garage = root.Add<AssembleManager>();
    // Everything below that uses `assembleCanvas` depends on this line: the arrow for the rotator
    // and the links in `AddVehicle`.
    garage.assembleCanvas = AddBuildScreen(camera);
    root.Add<DataHandler>();
    root.Add<SavedCarBuilder>();
    root.Add<AssembleHandler>();
    root.Add<DisassembleHandler>();
    AddDragging(root);
    AddPools(root);

    SceneObject& base = root.AddChild("Base");
    auto& rotator = base.Add<BaseRotator>();
    rotator.rotationSpeed = 0.22f;  // A swipe across the whole screen turns the vehicle by 220 degrees.
    rotator.arrow = garage.assembleCanvas->turnArrowPanel;
    // The holder lies under the base, so markers keep their places on the vehicle when the player
    // turns it.
    root.Add<TargetHandler>().targetHolder = base.AddChild("Markers").GetTransform();
    garage.cockpitParticle = AddUpgradeBurst(base);
    AddVehicle(garage, base);
    return {garage, AddView(garage, base), rotator};
}

}  // namespace content
