/*
 * Builds two scenes that put the mesh and path modules to work. BuildDents sets two trays side by
 * side, each filled by a component that makes its own mesh on the renderer returned by AddTray.
 * BuildPath makes a closed path first, then hands the same path to the road, the cones, the flags,
 * the car's mover and the interpolator that fills the progress bar, so they all agree on where
 * things lie. Both builders are wrapped by SingleScene.
 */
#include "scenes/mesh_and_path_scenes.h"

#include "content/models/modelling.h"
#include "content/ui/widgets.h"
#include "engine/path/scene_path.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modules/meshes/area_filler.h"
#include "modules/meshes/flat_meshes.h"
#include "modules/meshes/plane_generation.h"
#include "modules/paths/bezier_path_interpolator.h"
#include "modules/paths/object_placement_on_path.h"
#include "modules/paths/path_followers.h"
#include "scenes/render_scenes.h"
#include "scenes/single_scene.h"

namespace test {
namespace {

using namespace content::modelling;
using engine::Color;
using engine::SceneObject;

// Inner side of a tray. The rim, the sand's scale and the turf's size derive from it, so the
// fillings keep fitting when it changes.
constexpr float kTraySide = 4.0f;

void AddGround(Color color, float height) {
    engine::MeshRenderer& ground =
        engine::AddMesh(engine::CreateObject("Ground", {0, height, 0}), Tile(200, 200, color).ToMesh());
    ground.OwnMaterial().gloss = 0.0f;
    ground.castsShadows = false;
}

/// Returns the renderer for what fills the tray.
engine::MeshRenderer& AddTray(std::string name, glm::vec3 position, Color filling) {
    // One wall, which Around copies to the four sides. It spans 2.0 to 2.2 from the middle, so its
    // inner face meets the filling, and its length of 4.4 closes the corners. In height it runs
    // from -1.0, where BuildDents lays the ground, to 0.1 above the filling.
    const Shape rim =
        Box({kTraySide + 0.4f, 1.1f, 0.2f}, kDarkWood, 0.04f).At(0, -0.45f, kTraySide / 2 + 0.1f);
    engine::AddMesh(engine::CreateObject("Rim", position), rim.Around(4).ToMesh());

    // There is no mesh yet: the component that AddSand or AddTurf puts on this object supplies it.
    engine::MeshRenderer& renderer = engine::AddMesh(engine::CreateObject(std::move(name), position), nullptr,
                                                     engine::Material::Make(engine::Shader::Lit, filling));
    renderer.OwnMaterial().gloss = 0.0f;
    return renderer;
}

void AddSand(glm::vec3 position) {
    engine::MeshRenderer& renderer = AddTray("Sand", position, kCanyon.ground);
    // Lengths in the mesh's own space appear four times as large through this scale, which is why
    // the radius and amplitude below are so small.
    renderer.GetTransform().SetLocalScale(kTraySide);
    auto& sand = renderer.Owner().Add<Project::Mesh::PlaneGeneration>();
    sand._gridSize = 48;
    sand._meshFilterReference = renderer;
    sand._meshColliderReference = renderer.Owner().Add<engine::MeshCollider>();
    sand._radius = 0.07f;
    // Negative, so that touched sand sinks.
    sand._amplitude = -0.004f;
}

void AddTurf(glm::vec3 position) {
    SceneObject& object = AddTray("Turf", position, kMeadow.ground).Owner();
    auto& turf = object.Add<Project::Mesh::PlaneMeshGeneration>();
    // Unlike the sand, the turf is not scaled; it gets the tray's side as a number.
    turf._vertexDistance = kTraySide;
    turf._gridWidth = turf._gridHeight = 20;
    turf._filteredLayer = LayerReference("Default");
    turf._generateMeshOnAwake = turf._exculdeMeshByTouch = turf._recalculateMeshCollider = true;
    object.Add<Project::Mesh::AreaFiller>()._planeMeshGeneration = turf;
}

void BuildDents() {
    AddDaylight();
    AddCamera({0, 8.5f, -6.5f}, {0, 0, -0.7f});
    AddGround(kTeal, -1.0f);
    // Each tray is 4.4 wide with its rim, so centres at -2.4 and 2.4 leave a gap of 0.4 between
    // them.
    AddSand({0, 0, -2.4f});
    AddTurf({0, 0, 2.4f});
}

void Pave(engine::ScenePath& path) {
    Shape road;
    constexpr float kDiscSpacing = 0.4f;
    constexpr float kDashSpacing = 2.0f;
    // Discs set this close overlap into an unbroken road, whichever way the path bends. The strict
    // comparison leaves out the far end, which on a closed path is the start again.
    for (int disc = 0; float(disc) * kDiscSpacing < path.Length(); ++disc)
        road += Disc(1.5f, kMeadow.road, 16).At(path.PointAt(float(disc) * kDiscSpacing));
    for (int dash = 0; float(dash) * kDashSpacing < path.Length(); ++dash) {
        const float distance = float(dash) * kDashSpacing;
        // Turned before it is moved, so the dash rotates about its own middle. The lift of 0.02
        // keeps it from flickering against the road in the same plane.
        road += Tile(0.15f, 0.9f, kCream)
                    .Turned(path.RotationAt(distance))
                    .At(path.PointAt(distance) + kUp * 0.02f);
    }
    engine::MeshRenderer& renderer = engine::AddMesh(path.Owner(), road.ToMesh());
    renderer.OwnMaterial().gloss = 0.0f;
    renderer.castsShadows = false;
}

void LineWithCones(engine::ScenePath& path) {
    SceneObject& row = engine::CreateObject("Cones");
    auto& placement = row.Add<Module::Path::ObjectPlacementOnPath>();
    placement._bezierPathReference = path;
    placement._initialOffset = 0.0f;
    placement._horizontalOffset = 0.15f;
    // Built once and shared by the whole row.
    const auto cone = TrafficCone().ToMesh();
    for (const auto& place : placement.PlaceObject())
        engine::AddMesh(row.AddChild("Cone", place.position + place.rotation * kRight * -2.1f), cone);
}

void AddFlag(engine::ScenePath& path, float fraction) {
    SceneObject& flag = engine::CreateObject("Flag");
    // Centred at 0.55 with a width of 1.1, the cloth starts at the axis of the pole.
    const Shape cloth = Box({1.1f, 0.7f, 0.06f}, kTrim).At(0.55f, 2.6f, 0);
    engine::AddMesh(flag, (Cylinder(0.07f, 3, kChrome).Standing() + cloth).ToMesh());
    auto& position = flag.Add<Module::Path::ObjectPositionOnPath>();
    position._horizontal = 1.0f;
    position.PassData(path, fraction * path.Length(), 2.0f, 0.0f);
    // Applies what PassData has just handed over, so the order counts. Once is enough, as a flag
    // stays put.
    position.ChangePositionAndRotation();
}

void BuildPath() {
    AddDaylight();
    AddCamera({0, 27, -19}, {0, 0, 0});
    // Slightly below zero, so that the road at height 0 stays visible above it.
    AddGround(kMeadow.ground, -0.02f);
    auto& path = engine::CreateObject("Path").Add<engine::ScenePath>();
    // The first and last points are the same, which closes the loop. Moving one means moving the
    // other.
    path.path = engine::BezierPath({{0, 0, -10},
                                    {-2, 0, -10},
                                    {-5, 0, -6},
                                    {-2, 0, 1},
                                    {-6, 0, 9},
                                    {0, 0, 15},
                                    {6, 0, 9},
                                    {5, 0, -6},
                                    {2, 0, -10},
                                    {0, 0, -10}});
    Pave(path);
    LineWithCones(path);

    SceneObject& car = engine::CreateObject("Car");
    // The turn and the scale are baked into the mesh, because the mover drives the car's transform
    // and would overwrite a rotation set there.
    engine::AddMesh(car, PlainCar(kBody, kGlass).Turned(0, -90, 0).Scaled(0.75f).ToMesh());
    auto& mover = car.Add<Module::Path::PathObjectMover>();
    mover._bezierPath = path;
    mover._movingObject = car.GetTransform();
    mover._forwardVelocity = 12.0f;
    mover._angulerVelocity = 0.3f;

    auto& stretch = car.Add<Module::Path::BezierPathInterpolator>();
    stretch._bezierPathReference = path;
    stretch._pathFollowingObject = car.GetTransform();
    // The bar measures the part of the path between these two fractions. The flags below take the
    // same fields, so they mark where that part begins and ends.
    stretch._remapInMin = 0.08f;
    stretch._remapInMax = 0.7f;
    stretch._remapOutMax = 1.0f;
    AddFlag(path, stretch._remapInMin);
    AddFlag(path, stretch._remapInMax);
    engine::Image& fill = content::AddBar(content::CreateCanvas("Progress").Owner(), "Bar",
                                          {{0, 1000}, {{1000, 100}}}, kTrim, content::Icon::Flag)
                              .fill;
    // The captured reference names the image in the scene, not a local, so the handler stays valid
    // after this function returns.
    stretch.OnPassingRemapValue.Bind(&fill, [&fill](float value) { fill.fillAmount = value; });
}

}  // namespace

engine::EngineSettings DentsScene() {
    engine::EngineSettings settings = SingleScene(BuildDents);
    // The turf refers to a layer named "Default", so the project has to declare one.
    settings.project.layers = {{"Default", 0}};
    return settings;
}

engine::EngineSettings PathScene() {
    return SingleScene(BuildPath);
}

}  // namespace test
