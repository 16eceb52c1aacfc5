/*
 * Composes scenes to be looked at: a road through a meadow with trees, under one sun and seen by
 * one camera. Most objects go through Place, which returns the renderer so that the caller can
 * adjust its material or shadows. The shapes scene adds samples of materials and particles and a
 * panel of widgets, while the wood scene plants more trees and puts a block of cubes before the
 * camera. Trees are scattered from a fixed seed, so a scene comes out the same each time it is
 * built.
 */
#include "scenes/render_scenes.h"

#include "content/models/palette.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_kit.h"
#include "engine/scene/scene_object.h"
#include "scenes/interface_scenes.h"
#include "scenes/single_scene.h"

namespace test {
namespace {

namespace palette = content::palette;
namespace shapes = engine::shapes;
using engine::Color;
using engine::Material;
using engine::ParticleSystem;
using engine::Shader;
using engine::Shape;

// Shared by the road, the inner edge of the meadow and the nearest trees, which move together when
// it changes.
constexpr float kRoadWidth = 12.0f;

// Builds a new mesh at each call; for many copies of one shape, share a mesh as PlantTrees does.
engine::MeshRenderer& Place(const Shape& shape, glm::vec3 position, std::shared_ptr<Material> material = {}) {
    return engine::AddMesh(engine::CreateObject("Shape", position), shape.ToMesh(), std::move(material));
}

void AddGround(const Shape& shape) {
    engine::MeshRenderer& ground = Place(shape, {});
    ground.OwnMaterial().gloss = 0.0f;
    ground.castsShadows = false;
}

void AddRoadThroughMeadow() {
    // Dashes 2 long at every 5 units, raised by 0.02 because they would flicker against the road
    // if they lay in its plane.
    AddGround(shapes::Tile(0.25f, 2, palette::kCream).Repeated(80, {0, 0, 5}).At(0, 0.02f, 0));
    AddGround(shapes::Tile(kRoadWidth, 600, palette::kMeadow.road));
    // The centre at 150 + 6 = 156 puts the inner edge of the 300-wide tile at x = 6, where the
    // road ends. Both lie at height 0, so they must meet without overlapping.
    AddGround(shapes::Tile(300, 600, palette::kMeadow.ground).At(150 + kRoadWidth / 2, 0, 0).MirroredX());
}

void PlantTrees(int count) {
    const Shape crown = shapes::Sphere(1.5f, Color::Hex(0x4FAE4A), 8).Roughened(0.18f, 1).Graded(0.8f);
    // One mesh serves all the trees; they differ only in the place, turn and scale of their
    // objects.
    const std::shared_ptr<const engine::Mesh> tree =
        (shapes::Cone(0.35f, 2, palette::kDarkWood, 6, 0.22f).Standing() + crown.At(0, 3, 0) +
         crown.Scaled(0.6f).At(0.9f, 2.3f, 0.4f))
            .ToMesh();

    // The fixed seed keeps the wood the same from run to run. Adding, dropping or reordering a
    // draw in the loop moves the trees that follow.
    engine::RandomSource random(7);
    for (int i = 0; i < count; ++i) {
        // The trees always fill the stretch from 8 to 168, so a higher count makes the wood
        // denser, not longer: 60 trees stand about 2.7 apart along the road and 200 stand 0.8
        // apart.
        const float ahead = 8.0f + 160.0f * float(i) / float(count);
        // Odd trees go to the right and even ones to the left, at least 1.5 beyond the road's
        // edge. The scatter widens with distance, as the view does: at 88 ahead a tree stands
        // between 7.5 and 29.5 from the middle.
        const float aside = (kRoadWidth / 2 + 1.5f + random.Range(0.0f, ahead * 0.25f)) * (i % 2 ? 1 : -1);
        engine::SceneObject& object = engine::CreateObject("Tree", {aside, 0, ahead});
        object.GetTransform().SetLocalEuler({0, random.Range(0.0f, 360.0f), 0});
        object.GetTransform().SetLocalScale(random.Range(0.8f, 1.4f));
        engine::AddMesh(object, tree);
    }
}

// The samples stand apart in x and z so that the camera of BuildShapes sees each of them. Those
// that need more than the default look change the material of their own renderer.
void AddMaterialSamples() {
    const Shape block = shapes::Box(glm::vec3(1.4f), palette::kBody, 0.14f).Standing().Turned(0, 30, 0);
    Place(block, {-2.0f, 0, 1});
    Place(block, {0.2f, 0, 1}, Material::Make(Shader::Damage))
        .OwnMaterial()
        .SetFloat(engine::property::kHealthRatio, 0.3f);
    Place(shapes::Sphere(0.8f, palette::kTrim, 20).Smooth().Standing(), {2.2f, 0, 1.5f}).OwnMaterial().gloss =
        1;
    Place(shapes::Torus(0.7f, 0.3f, palette::kTyre, 16, 8).AlongZ().Standing(), {-2.6f, 0, 5});
    Place(shapes::Cylinder(0.6f, 2.6f, palette::kDenim, 12, 0.12f).Standing(), {-0.4f, 0, 6});
    Place(shapes::Cone(0.6f, 1.4f, palette::kBoost).Standing(), {-1.4f, 0, -2})
        .OwnMaterial()
        .SetColor(engine::property::kEmissionColor, palette::kBoost * 0.4f);
    Place(shapes::Box({1.6f, 1.2f, 0.2f}, palette::kGlass, 0.05f).Standing(), {1.0f, 0, -1.5f},
          Material::Make(Shader::Lit, engine::colors::kWhite.WithAlpha(0.5f)));
    // At 0.04 the water lies above the dashes at 0.02, which pass beneath the disc: it reaches
    // from x = -1.7 to 4.7.
    Place(shapes::Disc(3.2f, Color::Hex(0x35A7E8), 20), {1.5f, 0.04f, 12}, Material::Make(Shader::Water))
        .castsShadows = false;
}

// Sets what the fountains share, then calls configure, which can therefore override the looping
// and the spread.
template <class Configure>
void AddFountain(glm::vec3 position, Configure configure) {
    engine::SceneObject& object = engine::CreateObject("Fountain", position);
    // Points the forward axis straight up. World up cannot also serve as the up hint, being
    // parallel to it, so forward takes that role.
    object.GetTransform().SetRotation(engine::LookRotation(engine::kUp, engine::kForward));
    object.Add<ParticleSystem>([&](ParticleSystem& particles) {
        particles.looping = true;
        particles.spread = 15;
        configure(particles);
    });
}

void AddParticleSamples() {
    // The top of the cylinder sample, which stands at the same x and z and is 2.6 high; move them
    // together.
    AddFountain({-0.4f, 2.6f, 6}, [](ParticleSystem& confetti) {
        confetti.mesh = shapes::Box({1, 0.2f, 1}, engine::colors::kWhite).ToMesh();
        confetti.palette = {palette::kBody, palette::kTrim, palette::kBoost, palette::kLegalPlace};
        confetti.rate = 50;
        confetti.speed = {5, 8};
        confetti.size = {0.15f, 0.25f};
        confetti.spin = {200, 500};
        confetti.lifetime = {1.5f};
        confetti.gravity = 1;
    });
    AddFountain({2.8f, 0.2f, 5.5f}, [](ParticleSystem& fire) {
        fire.rate = 40;
        fire.radius = 0.3f;
        fire.speed = {2, 3};
        fire.size = {0.7f, 1.1f};
        // The flames swell until a quarter of their life and then shrink.
        fire.sizeOverLife = engine::Curve::Through({{0, 0.6f}, {0.25f, 1}, {1, 0.4f}});
        // The last colour has an alpha of 0, so a flame fades out before it is removed instead of
        // vanishing at once.
        fire.colorOverLife = engine::Gradient(
            {{0, palette::kLamplight}, {0.3f, palette::kFlame}, {1, palette::kDanger.WithAlpha(0)}});
    });
}

}  // namespace

engine::Camera& AddCamera(glm::vec3 position, glm::vec3 lookAt) {
    engine::SceneObject& object = engine::CreateObject("Camera", position);
    object.GetTransform().LookAt(lookAt);
    return object.Add<engine::Camera>();
}

void AddDaylight() {
    engine::SceneObject& object = engine::CreateObject("Daylight");
    // The pitch of 48 tilts the light downward and the yaw of 55 turns it to the right, so shadows
    // fall ahead and to the right.
    object.GetTransform().SetEuler({48, 55, 0});
    object.Add<engine::Sun>();
    object.Add<engine::Atmosphere>();
}

void BuildShapes() {
    AddCamera({0, 6, -11}, {0, -0.5f, 1});
    AddDaylight();
    AddRoadThroughMeadow();
    PlantTrees(60);
    AddMaterialSamples();
    AddParticleSamples();
}

engine::EngineSettings ShapesScene() {
    return SingleScene([] {
        BuildShapes();
        BuildWidgetPanel();
    });
}

engine::EngineSettings WoodScene() {
    return SingleScene([] {
        AddCamera({0, 6, -10}, {0, 1.5f, 6});
        AddDaylight();
        AddRoadThroughMeadow();
        PlantTrees(200);
        // Fifteen unit cubes, three across and five deep; the steps equal their size, so they
        // touch.
        Place(shapes::Box(glm::vec3(1), palette::kBody, 0.1f).Repeated(3, {1, 0, 0}).Repeated(5, {0, 0, 1}),
              {0, 1, 1});
    });
}

}  // namespace test
