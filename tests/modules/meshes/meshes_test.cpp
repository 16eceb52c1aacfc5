/*
 * Checks the generated planes, circles and quads, the way a finger deforms them, and the blending
 * of two meshes. The shape tests read the returned mesh directly. The touch tests use the dents
 * scene, where the drawn mesh and its collider can differ for a while, so BoundsOf reads the one
 * and ColliderHeightAt the other. Changes are expected in the touched mesh alone, and near the
 * touched place.
 */
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "modules/meshes/flat_meshes.h"
#include "modules/meshes/instant_mesh_morf.h"
#include "modules/meshes/plane_generation.h"
#include "scenes/mesh_and_path_scenes.h"
#include "support/test_engine.h"

namespace Project::Mesh {
namespace {

using testing::ElementsAre;

constexpr glm::vec3 kSand{0, 0, -2.4f};
constexpr glm::vec3 kTurf{0, 0, 2.4f};

// Converts a point in the world to pixels, and so needs a scene with a main camera.
glm::vec2 Over(glm::vec3 point) {
    return engine::Camera::Main()->WorldToScreen(point);
}

// Casts a ray down from 5 units above the point, so it measures the collider and not the drawn
// mesh. There must be a collider below, because value() demands a hit.
float ColliderHeightAt(glm::vec3 point) {
    return engine::physics::CastRay({point + engine::kUp * 5.0f, -engine::kUp}).value().point.y;
}

engine::Bounds BoundsOf(std::string_view name) {
    return engine::FindObject(name)->Get<engine::MeshRenderer>()->WorldBounds();
}

TEST(MeshGenerator, APlaneSpansItsDistanceAlongTheSideWithMoreVertices) {
    const struct {
        // The side with more vertices is 1 unit long and the other is in proportion: 4 by 2 gives
        // 1 by 0.5, with corners at 0.5 and 0.25. Counts below 2 are raised to 2, so 1 by -3
        // becomes a square of four vertices.
        int width, height, vertices;
        glm::vec3 corner;
    } cases[] = {{4, 2, 8, {0.5f, 0, 0.25f}}, {3, 6, 18, {0.25f, 0, 0.5f}}, {1, -3, 4, {0.5f, 0, 0.5f}}};
    test::TestEngine game;
    for (const auto& c : cases) {
        auto& plane = engine::CreateObject("Plane").Add<PlaneMeshGeneration>();
        plane._gridWidth = c.width;
        plane._gridHeight = c.height;
        const auto mesh = plane.GenerateMesh();
        EXPECT_EQ(mesh->VertexCount(), c.vertices);
        EXPECT_EQ(mesh->positions.front(), -c.corner);
        EXPECT_EQ(mesh->positions.back(), c.corner);
        EXPECT_EQ(mesh->uvs.back(), glm::vec2(1));
        EXPECT_THAT(mesh->normals, testing::Each(engine::kUp));
    }
}

TEST(MeshGenerator, ACircleStepsByAMultipleOfFiveDegrees) {
    const struct {
        float smoothness;
        int triangles;
    } cases[] = {{-1, 8}, {0.2f, 10}, {0.3f, 12}, {2, 72}};
    // Steps of 45, 30 and 5 degrees give 8, 12 and 72 triangles. Ten triangles fit a step of 35
    // degrees, which goes into 360 ten whole times.
    test::TestEngine game;
    auto& circle = engine::CreateObject("Circle").Add<CirculerMeshGeneration>();
    circle._radius = 2.0f;
    for (const auto& c : cases) {
        circle._smoothness = c.smoothness;
        const auto mesh = circle.GenerateMesh();
        EXPECT_EQ(mesh->TriangleCount(), c.triangles);
        // There is one group of three vertices more than there are triangles.
        EXPECT_EQ(mesh->VertexCount(), 3 * (c.triangles + 1));
        EXPECT_EQ(mesh->positions[mesh->indices[2]], glm::vec3(2, 0, 0));
        EXPECT_TRUE(mesh->IsWellFormed());
    }
}

TEST(MeshGenerator, AQuadAppearsOnTheFirstFrame) {
    test::TestEngine game;
    auto& quad = engine::CreateObject("Quad").Add<QuadGenerator>();
    // The mesh is made in the first frame, so nothing may rely on it directly after Add.
    EXPECT_FALSE(quad.MeshReference());
    game.Step();
    EXPECT_THAT(quad.Owner().Get<engine::MeshRenderer>()->mesh->indices, ElementsAre(0, 2, 3, 0, 3, 1));
}

TEST(MeshGenerator, TheMeshGoesToTheHolderItIsGivenOrElseToItsObjectsRenderer) {
    test::TestEngine game;
    engine::MeshRenderer& elsewhere = engine::AddMesh(engine::CreateObject("Holder"), nullptr);
    auto& given = engine::CreateObject("Given").Add<QuadGenerator>();
    given._meshFiltererReference = elsewhere;
    auto& own = engine::CreateObject("Own").Add<QuadGenerator>();
    game.Step();
    EXPECT_EQ(elsewhere.mesh, given.MeshReference());
    // The object's own renderer is still there, but stays empty when another holder is given.
    EXPECT_FALSE(given.Owner().Get<engine::MeshRenderer>()->mesh);
    EXPECT_EQ(own.Owner().Get<engine::MeshRenderer>()->mesh, own.MeshReference());
    EXPECT_TRUE(own.MeshReference());
}

TEST(MeshGenerator, ATouchIsStoppedByOtherCollidersOnItsLayerOnly) {
    for (const int layer : {0, 5}) {
        test::TestEngine game(test::DentsScene());
        const auto turf = engine::FindFirst<PlaneMeshGeneration>();
        engine::SceneObject& lid = engine::CreateObject("Lid", kTurf + engine::kUp * 0.1f);
        lid.SetLayer(layer);
        // The lid has the same shape as the turf and lies 0.1 above it, so a ray from the camera
        // meets it first. On layer 0 it stops the touch; on layer 5 it is ignored and the touch
        // reaches the turf.
        lid.Add<engine::MeshCollider>().SetMesh(turf->MeshReference());
        game.Click(Over(kTurf));
        EXPECT_EQ(glm::distance(turf->InteractedPoint(), kTurf) < 0.2f, layer != 0);
    }
}

TEST(AreaFiller, AReleaseLiftsTheLineBetweenTheEndsAndATapWaitsForTheNext) {
    test::TestEngine game(test::DentsScene());
    const glm::vec3 along{1.5f, 0, 0};
    // The first tap sets one end of the line and lifts nothing yet.
    game.Click(Over(kTurf - along));
    EXPECT_EQ(BoundsOf("Turf").max.y, 0.0f);

    game.Click(Over(kTurf + along));
    EXPECT_GT(ColliderHeightAt(kTurf), 0.15f) << "shared vertices rise once for each triangle";
    // One unit beside the line the ground stays flat.
    EXPECT_NEAR(ColliderHeightAt(kTurf + engine::kForward), 0.0f, 1e-4f);
    EXPECT_EQ(game.CountLogged(", traveledDistance = 0.1"), 1);

    const float lifted = BoundsOf("Turf").max.y;
    // A tap in the corner of the screen must change neither mesh.
    game.Click({10, 10});
    EXPECT_EQ(BoundsOf("Turf").max.y, lifted);
    EXPECT_EQ(BoundsOf("Sand").min.y, 0.0f);
}

TEST(PlaneGeneration, AMovedPlaneSinksUnderTheFingerEachFrameAndItsColliderOnRelease) {
    test::TestEngine game(test::DentsScene());
    const glm::vec3 spot = kSand + glm::vec3(1, 0, 0.5f);
    // The amplitude is negative, so the expected heights below are below zero.
    const float perFrame = engine::FindFirst<PlaneGeneration>()->_amplitude * 4.0f;
    game.Press(Over(spot));
    game.Step(4);
    // Press plays one frame and Step four more, which makes five dents of equal depth.
    EXPECT_NEAR(BoundsOf("Sand").min.y, 5 * perFrame, 1e-4f);
    // The collider keeps its old shape until the release, then takes over the full depth at once.
    EXPECT_NEAR(ColliderHeightAt(spot), 0.0f, 1e-4f);
    game.Release();
    EXPECT_NEAR(ColliderHeightAt(spot), 5 * perFrame, 1e-4f);
    EXPECT_NEAR(ColliderHeightAt(kSand), 0.0f, 1e-4f);
}

TEST(InstantMeshMorf, BlendsMeshesOfOneSizeOnly) {
    test::TestEngine game;
    const auto point = [](glm::vec3 at, int count) {
        auto mesh = std::make_shared<engine::Mesh>();
        // Normals get the same values as positions, so one comparison later shows that both are
        // blended with the same weights.
        mesh->positions = mesh->normals = std::vector(count, at);
        return mesh;
    };
    engine::MeshRenderer& renderer = engine::AddMesh(engine::CreateObject("Blend"), nullptr);
    auto& morf = renderer.Owner().Add<InstantMeshMorf>();
    morf.progress = 0.25f;
    morf.mesh0 = point(engine::kUp, 1);
    morf.mesh1 = point(engine::kRight, 2);
    morf.MorfNow();
    // One vertex against two cannot be paired, so the renderer is left without a mesh.
    EXPECT_THAT(game.TakeErrors(), ElementsAre("mesh vertex count dont match"));
    EXPECT_FALSE(renderer.mesh);

    morf.mesh1 = point(engine::kRight, 1);
    morf.MorfNow();
    // At 0.25 the result is three quarters up and one quarter right: (0.25, 0.75, 0).
    EXPECT_THAT(renderer.mesh->positions, ElementsAre(glm::vec3(0.25f, 0.75f, 0)));
    EXPECT_EQ(renderer.mesh->normals, renderer.mesh->positions);
}

}  // namespace
}  // namespace Project::Mesh
