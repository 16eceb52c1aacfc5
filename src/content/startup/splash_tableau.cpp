/*
 * Assembles the still scene behind the title: a road, a vehicle chased by zombies, the roadside
 * and the distant scenery. `AddModel` places most of the pieces as children, so their positions
 * and angles are relative to a parent and a group can be moved or tilted whole.
 * `FurnishShowVehicle` stands apart because the advertisement's picture uses the same vehicle
 * without the scene. The splash reveals the direct children of the tableau's root one a frame, in
 * the order in which they are added, so that order matters as well as the grouping.
 */
#include "content/startup/splash_tableau.h"

#include "content/models/modelling.h"
#include "content/models/part_models.h"
#include "content/models/scenery_models.h"
#include "content/models/zombie_models.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using namespace modelling;

constexpr float kRoadWidth = 8.0f;
constexpr float kRoadLength = 400.0f;

// Returns the new object so that more can be hung on it, such as a weapon on its block or an axle
// on its wheel.
engine::SceneObject& AddModel(engine::SceneObject& parent, std::shared_ptr<engine::Mesh> mesh,
                              glm::vec3 position, glm::vec3 angles = {}) {
    engine::SceneObject& model = parent.AddChild("Model", position);
    model.GetTransform().SetLocalEuler(angles);
    engine::AddMesh(model, std::move(mesh));
    return model;
}

void AddRoad(engine::SceneObject& root) {
    // Half the road plus half the kerb's own width of 0.5, so the kerb begins where the road ends,
    // at 4.
    constexpr float kKerbX = kRoadWidth / 2 + 0.25f;
    // The meadow lies 0.05 below the road and the dashes 0.02 above it, since surfaces at the same
    // height would flicker through each other.
    Shape ground = Tile(kRoadLength, kRoadLength, kMeadow.ground).At(0, -0.05f, 0);
    ground += Tile(kRoadWidth, kRoadLength, kMeadow.road);
    ground += Tile(0.25f, 1.8f, kCream).Repeated(50, {0, 0, 4}).At(0, 0.02f, -80);
    // Each colour has blocks 2 long at every 4, and the second starts 2 further along, so it fills
    // the gaps of the first.
    for (const auto& [color, z] : {std::pair(kDanger, -40.0f), std::pair(kCream, -42.0f)}) {
        ground +=
            Box({0.5f, 0.2f, 2}, color).Bottomless().Repeated(30, {0, 0, 4}).At(kKerbX, 0, z).MirroredX();
    }

    auto matte = engine::Material::Make();
    matte->gloss = 0.0f;
    engine::AddMesh(root.AddChild("Road"), ground.ToMesh(), matte).castsShadows = false;
}

// Takes the variants in turn, so with three of them the fourth place gets the first again. The
// count starts afresh with each call, and `variants` must not be empty, as the remainder by zero
// is undefined.
void Scatter(engine::SceneObject& group, const SceneryModels& variants,
             std::initializer_list<glm::vec3> places, float yaw = 0) {
    std::size_t next = 0;
    for (const glm::vec3& place : places)
        AddModel(group, variants[next++ % variants.size()].mesh, place, {0, yaw, 0});
}

void AddRoadside(engine::SceneObject& near) {
    // Holds on to the models while `meadow` refers into them; a reference taken straight from the
    // returned pointer could outlive what it refers to.
    const std::shared_ptr<const MeadowScenery> models = MeadowModels();
    const MeadowScenery& meadow = *models;
    Scatter(near, meadow.trees,
            {{-17, 0, -16}, {-11, 0, -30}, {-21, 0, -24}, {-8, 0, -42}, {-38, 0, -44}, {-14, 0, -55}});
    Scatter(near, meadow.bushes, {{-9, 0, -7}, {-7.5f, 0, -17}});
    Scatter(near, meadow.flowers, {{-7, 0, -4}, {-8, 0, -11}, {-11, 0, -13}});
    // Sets fences end to end from beside the vehicle back to a distance of 48. One place per call
    // means that each is the first variant.
    for (int fence = 0; float(fence) * kFenceLength < 48; ++fence) {
        Scatter(near, meadow.fences, {{-5.6f, 0, -float(fence) * kFenceLength}}, 90);
    }
}

/// Past the shadows, and in the fog.
void AddFarAway(engine::SceneObject& far) {
    const std::shared_ptr<const MeadowScenery> models = MeadowModels();
    const MeadowScenery& meadow = *models;
    Scatter(far, meadow.barns, {{-30, 0, -50}}, 60);
    Scatter(far, meadow.windmills, {{-24, 0, -68}}, 30);
    Scatter(far, meadow.hills, {{-95, 0, -105}, {-35, 0, -135}});
}

void AddClouds(engine::SceneObject& clouds) {
    // Without lighting the clouds keep their own colour on every side; both share the one
    // material.
    const auto unlit = engine::Material::Make(engine::Shader::Unlit);
    for (const glm::vec3& place : {glm::vec3(-72, 17, -90), glm::vec3(-30, 21, -112)}) {
        engine::AddMesh(clouds.AddChild("Cloud", place), MeadowModels()->clouds.front().mesh, unlit)
            .castsShadows = false;
    }
}

void AddAxle(engine::SceneObject& vehicle, std::string_view wheelName, float z) {
    const WheelModel& wheel = WheelModelOf(wheelName);
    // The wheel at -1 is the same mesh turned half round, so its outer side faces outwards too.
    // The axle is a child of the wheel and turns with it.
    for (const float side : {1.0f, -1.0f}) {
        engine::SceneObject& hub =
            AddModel(vehicle, wheel.whole, {side, 0, z}, {0, side > 0 ? 0.0f : 180.0f, 0});
        AddModel(hub, wheel.axle, wheel.centre);
    }
}

/// `reach` is the pitch of the arms, and `stride` that of the legs.
void AddZombie(engine::SceneObject& root, int variant, glm::vec3 position, glm::vec3 angles, float reach,
               float stride) {
    const ZombieModel& model = ZombieModelOf(variant);
    engine::SceneObject& zombie = root.AddChild("Zombie", position);
    zombie.GetTransform().SetLocalEuler(angles);

    // A reach of 90 pitches the arms to -100 and -80, so that they are not quite parallel. The
    // legs swing by `stride` in opposite directions, and a negative one swaps them. The limbs are
    // all children of the zombie itself, so an angle given to the torso would not carry the head
    // or the arms along.
    const std::pair<const LimbModel&, glm::vec3> pose[] = {
        {model.hips, {}},
        {model.torso, {}},
        {model.head, {-8, 0, stride / 3}},
        {model.leftArm, {-reach - 10, -10, 0}},
        {model.rightArm, {-reach + 10, 10, 0}},
        {model.leftLeg, {stride, 0, 0}},
        {model.rightLeg, {-stride, 0, 0}},
    };
    for (const auto& [limb, limbAngles] : pose) AddModel(zombie, limb.mesh, limb.joint, limbAngles);
}

}  // namespace

void FurnishShowVehicle(engine::SceneObject& vehicle) {
    const BodyModel& cockpit = CockpitModel("HotRod");
    const BodyModel& armour = BlockModel("Armour");
    AddModel(vehicle, cockpit.mesh, {});
    AddModel(vehicle, WeaponModelOf("MachineGun").whole, cockpit.weaponSlot);
    engine::SceneObject& armourBlock = AddModel(vehicle, armour.mesh, {0, 0, -1});
    // Hung on the armour and not on the vehicle, because the slot is given relative to its own
    // block, which sits 1 behind the cockpit.
    AddModel(armourBlock, WeaponModelOf("RocketLauncher").whole, armour.weaponSlot);
    AddModel(vehicle, BlockModel("Booster").mesh, {0, 0, -2});
    AddAxle(vehicle, "MediumWheel", 1);
    AddAxle(vehicle, "LargeWheel", -1);
}

engine::SceneObject& AddSplashTableau() {
    engine::SceneObject& root = engine::CreateObject("Tableau");
    AddRoad(root);

    engine::SceneObject& near = root.AddChild("Near");
    AddRoadside(near);
    engine::SceneObject& vehicle = near.AddChild("Vehicle", {0, 1.2f, 0});
    // Tilted here and not in `FurnishShowVehicle`, so that the advertisement's picture is free to
    // choose its own angle.
    vehicle.GetTransform().SetLocalEuler({-12, 2, -3});
    FurnishShowVehicle(vehicle);
    engine::SceneObject& zombies = near.AddChild("Zombies");
    // This one is in the air beside the vehicle, tipped over with its arms flung up; the other
    // three are at ground height, 6.5 to 8.5 behind.
    AddZombie(zombies, 0, {-2.0f, 2.2f, 0.2f}, {-25, 40, -35}, 160, 35);
    AddZombie(zombies, 2, {-0.2f, 0, -6.5f}, {8, 5, 0}, 90, 30);
    AddZombie(zombies, 1, {-2.2f, 0, -8.5f}, {8, 15, 0}, 95, -30);
    AddZombie(zombies, 3, {-3.3f, 0, -7.0f}, {8, 20, 0}, 85, 25);

    AddFarAway(root.AddChild("Far"));
    // Kept last: the splash switches on its extra pictures in the same frame as the final part,
    // and counts on that part being cheap.
    AddClouds(root.AddChild("Clouds"));
    return root;
}

}  // namespace content
