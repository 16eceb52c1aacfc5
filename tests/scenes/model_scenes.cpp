/*
 * Lays out the game's models in still scenes to be looked at. Show places a mesh as an object of
 * its own, Attach hangs one on a parent, and both return the renderer so that callers can change
 * its material or go on building on its owner. The studio scenes start from AddStudio, which
 * frames a given width of plain floor, while the furniture and the avenues stand along a road from
 * AddRoad. BuildAvenue plants rows of scenery from a list of Planting entries. Light and camera
 * come before the code that looks up the sun.
 */
#include "scenes/model_scenes.h"

#include "content/models/furniture_models.h"
#include "content/models/item_models.h"
#include "content/models/palette.h"
#include "content/models/part_models.h"
#include "content/models/scenery_models.h"
#include "content/models/workshop_models.h"
#include "content/models/zombie_models.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_kit.h"
#include "engine/scene/scene_object.h"
#include "game/vehicle/part_definitions.h"
#include "scenes/render_scenes.h"
#include "scenes/single_scene.h"

namespace test {
namespace {

namespace palette = content::palette;
using content::SceneryModels;
using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Shader;
using MeshPtr = std::shared_ptr<const engine::Mesh>;

/// The yaw that shows a camera looking forward the front and the right side of a model.
constexpr float kThreeQuarters = 130.0f;
constexpr engine::Color kStudioFloor = engine::Color::Hex(0xBFD9EA);

// A null mesh is allowed: ShowZombie passes one to get an empty parent for its limbs.
MeshRenderer& Show(MeshPtr mesh, glm::vec3 position = {}, float yaw = 0.0f) {
    SceneObject& object = engine::CreateObject("Model", position);
    object.GetTransform().SetLocalEuler({0, yaw, 0});
    return engine::AddMesh(object, std::move(mesh));
}

// Position and angles are relative to the parent, so the piece moves and turns with it.
MeshRenderer& Attach(SceneObject& parent, MeshPtr mesh, glm::vec3 position, glm::vec3 euler = {}) {
    SceneObject& child = parent.AddChild("Piece", position);
    child.GetTransform().SetLocalEuler(euler);
    return engine::AddMesh(child, std::move(mesh));
}

// A floor of 20 by 20 tiles, 400 units each way, pushed 100 forward because the cameras look
// mainly along positive z.
engine::Shape Plain(engine::Color color) {
    return engine::shapes::Tile(20, 20, color)
        .Repeated(20, {20, 0, 0})
        .Repeated(20, {0, 0, 20})
        .At(0, 0, 100);
}

void AddGround(MeshPtr mesh) {
    MeshRenderer& ground = Show(std::move(mesh));
    // Without gloss or shadow, the floor stays an even backdrop for the models.
    ground.OwnMaterial().gloss = 0.0f;
    ground.castsShadows = false;
}

void AddRoad(const palette::Setting& setting) {
    // The band from -7 to 7 makes a road 14 wide along z. The finish arch and the crusher rail in
    // BuildFurniture are given the same 14.
    AddGround(Plain(setting.ground).Banded(engine::kRight, -7, 7, setting.road).ToMesh());
}

/// A plain floor, seen from above through a long lens, that is `width` across at the origin.
void AddStudio(float width, float pitch) {
    // Backs away from the origin against the view direction: a width of 8.6 at a pitch of 32 puts
    // the camera 28.4 away, about 15 up and 24 back. With 30 degrees as the vertical angle, 3.3
    // widths of distance show 1.77 widths in height, which on an upright 9:16 screen is about one
    // width across.
    AddCamera(engine::FromEuler(pitch, 0, 0) * engine::kForward * (-3.3f * width), {}).fieldOfView = 30;
    AddDaylight();
    AddGround(Plain(kStudioFloor).ToMesh());
}

// Fits one wheel on each side of a body. The cell holds x and z, counted in blocks from the body's
// middle.
void FitWheels(SceneObject& body, std::string_view wheel, glm::vec2 cell) {
    const content::WheelModel& model = content::WheelModelOf(wheel);
    for (const float side : {1.0f, -1.0f}) {
        // The cell's x and the gap of 0.8 are mirrored, so cell {1, 1} puts wheels at 1.8 and
        // -1.8, both before the model's own centre is added.
        const glm::vec3 centre = glm::vec3(cell.x * side + 0.8f * side, -0.5f, cell.y) + model.centre;
        // Side 1 gives a yaw of 0 and side -1 gives 180, so the left wheel is turned round instead
        // of mirrored and its outer face still points outwards.
        for (const auto& mesh : {model.tire, model.axle}) Attach(body, mesh, centre, {0, 90 - 90 * side, 0});
        // Not every wheel has a belt. Where there is one it keeps its direction on both sides and
        // gets the tread as its texture.
        if (model.belt) Attach(body, model.belt, centre).OwnMaterial().SetBaseMap(content::TreadTexture());
    }
}

void FitBlock(SceneObject& body, const content::BodyModel& model, glm::vec2 cell,
              std::string_view topWeapon = {}) {
    const glm::vec3 position{cell.x, 0, cell.y};
    Attach(body, model.mesh, position);
    // An empty name, the default, leaves the block bare. Otherwise the weapon sits at the slot
    // given by the model, measured from the block.
    if (!topWeapon.empty())
        Attach(body, content::WeaponModelOf(topWeapon).whole, position + model.weaponSlot);
}

void BuildCockpits() {
    AddStudio(8.6f, 32);
    // Each beside the wheel of the same ID.
    for (const PartDefinition& cockpit : PartsOf(PartType::Cockpit)) {
        const int id = cockpit.ID;
        // Relies on a wheel existing for each cockpit's ID.
        const std::string_view wheel = DefinitionOf(PartType::Wheel, id).name;
        const int row = id / 2;
        // Two columns, even IDs on the left, with rows coming nearer the camera. ID 3 is in row 1
        // on the right, at x 1.3 and z 1.0.
        const glm::vec3 place{id % 2 == 0 ? -2.0f : 1.3f, 1, 7.4f - 6.4f * float(row)};
        SceneObject& body = Show(content::CockpitModel(cockpit.name).mesh, place, kThreeQuarters).Owner();
        FitWheels(body, wheel, {0, 1});
        // A wheel without a belt gets a second pair one cell further back; a belted one makes do
        // with a single pair.
        if (!content::WheelModelOf(wheel).belt) FitWheels(body, wheel, {0, 0});
    }
}

void BuildParts() {
    AddStudio(9.0f, 38);
    std::vector<MeshPtr> meshes;
    for (const PartDefinition& wheel : PartsOf(PartType::Wheel))
        meshes.push_back(content::WheelModelOf(wheel.name).whole);
    for (const PartDefinition& weapon : PartsOf(PartType::Weapon))
        meshes.push_back(content::WeaponModelOf(weapon.name).whole);
    for (const PartDefinition& block : PartsOf(PartType::Block))
        meshes.push_back(content::BlockModel(block.name).mesh);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const engine::Bounds& bounds = meshes[i]->GetBounds();
        const std::size_t row = i / 3;
        // True for an incomplete row at the end: of 17 models, numbers 15 and 16 are in row 5, and
        // 17 / 3 is 5. With a multiple of three no row matches and the usual spacing holds
        // throughout.
        const bool inLastRow = row == meshes.size() / 3;
        const float spacing = inLastRow ? 3.4f : 2.5f;
        // Three columns stand at -2.4, 0.1 and 2.6, the two of a short row at -1.4 and 2.0.
        // Subtracting the lowest point of the mesh sets each model on the floor, wherever its
        // origin is.
        const glm::vec3 place{spacing * float(i % 3) - (inLastRow ? 1.4f : 2.4f), -bounds.min.y,
                              12.5f - 3.9f * float(row)};
        // Spreads the far rows to make up for perspective: at z 12.5 the x is widened by a factor
        // of about 1.31, and rows nearer than the origin are drawn in a little.
        Show(meshes[i], place * glm::vec3(1 + place.z * 0.025f, 1, 1), kThreeQuarters);
    }
}

void BuildWorkshop() {
    AddCamera({14, 9.5f, 0}, {0, 1.6f, 0}).fieldOfView = 45;
    // This scene makes its own sun instead of calling AddDaylight, in order to choose the angle of
    // the light.
    engine::SceneObject& sun = engine::CreateObject("Sun");
    sun.GetTransform().SetEuler({50, -55, 0});
    sun.Add<engine::Sun>();
    AddRoad(palette::kMeadow);
    AddGround(content::WorkshopFloorMesh());
    AddGround(content::TurntableMesh(3.6f));
    Show(content::WorkshopMesh());

    // An empty body. The blocks below are placed in cells one unit apart around it, so the whole
    // vehicle can be moved here.
    SceneObject& body = engine::CreateObject("Vehicle", {0, 1.04f, 0});
    FitBlock(body, content::CockpitModel("HotRod"), {0, 0}, "Gun");
    FitBlock(body, content::BlockModel("Glider"), {0, -1});
    for (const float x : {-1.0f, 1.0f}) {
        FitBlock(body, content::BlockModel("Armour"), {x, 1});
        // The right-hand crate carries the machine gun, the left-hand one the rocket launcher.
        FitBlock(body, content::BlockModel("Crate"), {x, 0}, x > 0 ? "MachineGun" : "RocketLauncher");
        FitBlock(body, content::BlockModel("Booster"), {x, -1});
        // One cell in front of the armour at z 1, so the drills stick out at the nose on either
        // side of the ram.
        Attach(body, content::WeaponModelOf("Drill").whole, {x, 0, 2});
    }
    Attach(body, content::WeaponModelOf("Ram").whole, {0, 0, 2});
    Attach(body, content::WeaponModelOf("Saw").whole, {2, 0, 0});
    FitWheels(body, "MediumWheel", {1, 1});
    FitWheels(body, "LargeWheel", {1, -1});
}

/// `stride` is the swing of the legs, in degrees.
void ShowZombie(int variant, glm::vec3 position, float yaw, float stride) {
    const content::ZombieModel& model = content::ZombieModelOf(variant);
    SceneObject& zombie = Show(nullptr, position, yaw).Owner();
    // The pairs refer to the limbs instead of copying them. The legs take opposite angles for a
    // stride, and the arms are raised unevenly so that the pose looks less stiff.
    const std::pair<const content::LimbModel&, glm::vec3> pose[] = {{model.hips, {}},
                                                                    {model.torso, {}},
                                                                    {model.head, {0, 0, 8}},
                                                                    {model.leftArm, {-95, 0, 0}},
                                                                    {model.rightArm, {-75, 0, 0}},
                                                                    {model.leftLeg, {stride, 0, 0}},
                                                                    {model.rightLeg, {-stride, 0, 0}}};
    // Each limb is placed at its joint, so the angles turn it about that point.
    for (const auto& [limb, euler] : pose) Attach(zombie, limb.mesh, limb.joint, euler);
}

void BuildZombies() {
    AddStudio(5.4f, 25);
    for (int variant = 0; variant < content::kZombieModelCount; ++variant) {
        const int row = variant / 2;
        // Two columns at -1.2 and 1.2, with rows 6 apart towards the camera: variant 3 stands at x
        // 1.2 and z -2.4. The yaw grows by 20 degrees per variant to show them from different
        // sides.
        const glm::vec3 place{2.4f * float(variant % 2) - 1.2f, 0, 3.6f - 6.0f * float(row)};
        ShowZombie(variant, place, 150.0f + 20.0f * float(variant), 25);
    }
    Show(content::CoinMesh(), {-1.4f, 0.5f, -6}, 25);
    Show(content::RocketMesh(), {0, 0.5f, -6}, kThreeQuarters);
    Show(content::BulletMesh(), {1.3f, 0.5f, -6}, kThreeQuarters).SetMaterial(Material::Make(Shader::Unlit));
}

void BuildFurniture() {
    AddCamera({0, 22, -20}, {0, 0, 13}).fieldOfView = 55;
    AddDaylight();
    // The lookup needs the sun to exist, so it must stay after AddDaylight. The arch at z 42 is
    // over 60 from the camera, and a distance of 90 covers it.
    engine::FindFirst<engine::Sun>()->shadowDistance = 90;
    AddRoad(palette::kMeadow);
    Show(content::BarrelMesh(), {-5, 0, -4});
    Show(content::CrateMesh(), {-3, 0, -4}, 20);
    Show(content::TrafficConeMesh(), {-1, 0, -4});
    for (int i = 0; i < 3; ++i) Show(content::DominoMesh(i * 2), {1.4f + 1.6f * float(i), 0, -4});
    Show(content::ConcreteBlockMesh({4, 1.5f, 1.4f}), {-3.5f, 0, 0});
    Show(content::SpikeBarricadeMesh(5), {3.2f, 0, 0.5f});
    Show(content::DamagePatchMesh(5, 5), {-3.5f, 0, 5});
    Show(content::BoostPadMesh(4, 5), {3.5f, 0, 5}).SetMaterial(Material::Make(Shader::Unlit));
    Show(content::BumpMesh(content::BumpSize::Medium, {6.6f, 0.5f, 1.6f}), {-3.5f, 0, 10});
    Show(content::BumpMesh(content::BumpSize::Large, {6.6f, 0.95f, 2.4f}), {3.5f, 0, 10});
    Show(content::SweeperPostMesh(), {-3.5f, 0, 16});
    // Same place as the post, as the two meshes make up one sweeper.
    Show(content::SweeperArmMesh(3.4f), {-3.5f, 0, 16}, 25);
    Show(content::RampMesh({5, 1.6f, 6}), {3.8f, 0, 16});
    Show(content::CrusherRailMesh(14, 2.4f), {0, 0, 24});
    Show(content::CrusherMesh({3, 2.2f, 2.2f}), {-3, 0, 24});
    // Walks through the enumerators by number, so it counts on them being consecutive from 0 up to
    // Jump. A sign added after Jump would not appear. Signs stand 2.8 apart from x -7 on.
    for (int i = 0; i <= int(content::RoadSign::Jump); ++i) {
        Show(content::SignMesh(content::RoadSign(i)), {2.8f * float(i) - 7, 0, 29});
        Show(content::SignPostMesh(), {2.8f * float(i) - 7, 0, 29});
    }
    Show(content::FinishArchMesh(14), {0, 0, 42});
}

/// Where the variants of one kind stand: one on each side of the road, every so often.
struct Planting {
    // A reference, so the models have to outlive the entry.
    const SceneryModels& models;
    float spacing;
    glm::vec2 aside;  ///< The least and greatest gap between the middle of the road and a model.
    // Distance along the road of the first pair.
    float start = 8.0f;
    // Anything above 0 also makes the models unlit, as for the meadow's clouds.
    float height = 0.0f;
};

void BuildAvenue(const palette::Setting& setting, std::initializer_list<Planting> plantings) {
    constexpr float kLength = 190.0f;
    AddCamera({0, 7, -12}, {0, 3, 20}).fieldOfView = 65;
    AddDaylight();
    engine::FindFirst<engine::Sun>()->shadowDistance = 80;
    // Looked up, not created here, so the camera and daylight have to be added first.
    const auto atmosphere = engine::FindFirst<engine::Atmosphere>();
    atmosphere->zenith = setting.zenith;
    atmosphere->horizon = setting.horizon;
    // Beyond the last models, which end before 190, so the farthest are hazy but not swallowed.
    atmosphere->fogEnd = 260;
    AddRoad(setting);

    // A fixed seed gives the same avenue on each run. One number is drawn per model in list order,
    // so inserting an entry or changing a spacing shifts the entries after it.
    engine::RandomSource random(3);
    for (const Planting& planting : plantings) {
        std::size_t planted = 0;
        // A spacing of 200 exceeds the length and therefore plants a single pair, as for the barns
        // at 52: the next would be at 252.
        for (int step = 0; planting.start + float(step) * planting.spacing < kLength; ++step) {
            const float along = planting.start + float(step) * planting.spacing;
            for (const float side : {1.0f, -1.0f}) {
                // The count runs on across both sides, so neighbours and opposites take turns
                // through the variants. The list must not be empty, or the remainder would divide
                // by zero.
                const content::SceneryModel& model = planting.models[planted++ % planting.models.size()];
                // Wider models move further out: with a radius of 2, a range of 10 to 11 becomes
                // 11.4 to 12.4.
                const float aside = random.Range(planting.aside.x, planting.aside.y) + model.radius * 0.7f;
                // On the right the yaw is -90 and on the left 90, so the z axis of each model
                // points towards the road.
                MeshRenderer& shown = Show(model.mesh, {side * aside, planting.height, along}, -90 * side);
                if (planting.height > 0) shown.SetMaterial(Material::Make(Shader::Unlit));
                // Glow is an optional second mesh at the model's own origin. Being unlit, it keeps
                // its brightness in shade.
                if (model.glow)
                    Attach(shown.Owner(), model.glow, {}).SetMaterial(Material::Make(Shader::Unlit));
            }
        }
    }
}

}  // namespace

engine::EngineSettings CockpitsScene() {
    return SingleScene(BuildCockpits);
}

engine::EngineSettings PartsScene() {
    return SingleScene(BuildParts);
}

engine::EngineSettings WorkshopScene() {
    return SingleScene(BuildWorkshop);
}

engine::EngineSettings ZombiesScene() {
    return SingleScene(BuildZombies);
}

engine::EngineSettings FurnitureScene() {
    return SingleScene(BuildFurniture);
}

engine::EngineSettings MeadowScene() {
    return SingleScene([] {
        // Kept in a local until BuildAvenue returns, because the entries below only refer to the
        // lists inside.
        const auto models = content::MeadowModels();
        const content::MeadowScenery& meadow = *models;
        // Each entry gives spacing, range aside, start and height. Fences have equal limits and a
        // spacing of one fence length, so that they form a line. Clouds start at 110 with a
        // spacing of 35 and so come in three pairs, at 110, 145 and 180.
        BuildAvenue(palette::kMeadow, {{meadow.flowers, 3, {7, 8}},
                                       {meadow.fences, content::kFenceLength, {7.6f, 7.6f}},
                                       {meadow.bushes, 11, {9, 10}, 20},
                                       {meadow.hay, 60, {10, 11}, 26},
                                       {meadow.trees, 9, {9, 22}, 32},
                                       {meadow.barns, 200, {12, 13}, 52},
                                       {meadow.windmills, 200, {14, 24}, 85},
                                       {meadow.hills, 40, {14, 30}, 140},
                                       {meadow.clouds, 35, {0, 45}, 110, 42}});
    });
}

engine::EngineSettings CanyonScene() {
    return SingleScene([] {
        const auto models = content::CanyonModels();
        const content::CanyonScenery& canyon = *models;
        // The water towers come as one pair at 62. The mesas begin behind them and stand further
        // out, which closes off the view.
        BuildAvenue(palette::kCanyon, {{canyon.scrub, 9, {7, 12}},
                                       {canyon.cacti, 13, {7, 12}, 14},
                                       {canyon.rocks, 15, {7, 16}, 20},
                                       {canyon.wrecks, 16, {7, 9}, 26},
                                       {canyon.waterTowers, 200, {12, 20}, 62},
                                       {canyon.mesas, 30, {14, 30}, 75}});
    });
}

engine::EngineSettings TownScene() {
    return SingleScene([] {
        const auto models = content::TownModels();
        const content::TownScenery& town = *models;
        // Equal limits line up barriers, lamps, clutter, trees and shops along the street; only
        // the flats vary in depth. They follow the one pair of shops at 38, in ten pairs from 54
        // to 189.
        BuildAvenue(palette::kTown, {{town.barriers, 9, {5.8f, 5.8f}},
                                     {town.lamps, 16, {6.4f, 6.4f}, 18},
                                     {town.clutter, 9, {8, 8}, 22},
                                     {town.trees, 32, {8, 8}, 42},
                                     {town.shops, 200, {11, 11}, 38},
                                     {town.flats, 15, {11, 13}, 54}});
    });
}

}  // namespace test
