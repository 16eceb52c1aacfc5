/*
 * Casts rays and overlap volumes into small scenes and compares the hits with values worked out by
 * hand. No step is taken once a scene is built, so queries have to answer from the colliders and
 * transforms as they stand at the call.
 */
#include "engine/physics/physics_test.h"

namespace test {
namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Ref;
using engine::physics::CastRay;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Rays, HitEachShapeOnItsSurfaceButNotFromInside) {
    SteppedEngine game;
    // Turned by 90 degrees, the box reaches 2 along x and 0.5 along z, so the ray at x 1.9 hits
    // and the one at z 0.6 misses.
    MakeBox({0, 0, 0}, {1, 2, 4}).GetTransform().SetEuler({0, 90, 0});
    engine::SceneObject& ball = engine::CreateObject("Ball", {10, 0, 0});
    ball.Add<engine::SphereCollider>().SetCentre({0, 1, 0});
    // The scale doubles both the radius and the offset: radius 1 about (10, 2, 0). At x 10.6 the
    // surface is at 2 + 0.8 = 2.8, which is 2.2 below the ray's start.
    ball.GetTransform().SetLocalScale(2.0f);
    // The length of 4 includes the caps: they start at z 1.5, and at 1.8 the surface is sqrt(0.25
    // - 0.09) = 0.4 high.
    engine::CreateObject("Pill", {20, 0, 0})
        .Add<engine::CapsuleCollider>()
        .SetCapsule({0.5f, 4.0f, engine::CapsuleGeometry::Along::Z});

    const glm::vec3 down = -engine::kUp;
    const struct {
        engine::Ray ray;
        std::optional<float> distance;
        glm::vec3 normal;
    } cases[] = {
        {{{-5, 0, 0}, engine::kRight}, 3.0f, {-1, 0, 0}},
        {{{1.9f, 5, 0}, down}, 4.0f, engine::kUp},
        {{{0, 5, 0.6f}, down}},
        {{{0, 0, 0}, down}},
        {{{10.6f, 5, 0}, down}, 2.2f, {0.6f, 0.8f, 0}},
        {{{10, 2, 0}, down}},
        {{{20, 5, 1}, down}, 4.5f, engine::kUp},
        {{{20, 5, 1.8f}, down}, 4.6f, {0, 0.8f, 0.6f}},
        {{{20, 0, -5}, engine::kForward}, 3.0f, {0, 0, -1}},
        {{{20, 0, 0}, engine::kForward}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto hit = CastRay(c.ray);
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
        EXPECT_TRUE(Within(1e-4f, hit->point, c.ray.PointAt(*c.distance)));
        EXPECT_TRUE(Within(1e-4f, hit->normal, c.normal));
        EXPECT_FALSE(CastRay(c.ray, *c.distance - 0.01f));
    }
}

TEST(Rays, GiveAMeshsTriangleAndTextureCoordinateFromTheFrontOnly) {
    SteppedEngine game;
    engine::Transform& sheet = MakeSheet({}, {2, 2}).GetTransform();
    // The coordinate follows the mesh before scaling, as (x + 1) / 2 and (z + 1) / 2: x 1 at scale
    // 2 is 0.5 in the mesh and gives 0.75. A scale of -1 mirrors the triangles, yet the top stays
    // the front.
    const struct {
        float scaleX;
        glm::vec3 from;
        int triangle;
        glm::vec2 uv;
    } cases[] = {
        {1.0f, {-0.5f, 3, -0.8f}, 0, {0.25f, 0.1f}},
        {2.0f, {1.0f, 3, 0.2f}, 1, {0.75f, 0.6f}},
        {-1.0f, {0.5f, 3, -0.8f}, 0, {0.25f, 0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scaleX);
        sheet.SetLocalScale({c.scaleX, 1, 1});
        const auto hit = CastRay({c.from, -engine::kUp});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->triangle, c.triangle);
        EXPECT_LT(glm::distance(hit->uv, c.uv), 1e-5f);
        EXPECT_TRUE(Within(1e-5f, hit->normal, engine::kUp));
        EXPECT_FALSE(CastRay({{0, -3, 0}, engine::kUp}));
    }
}

TEST(Rays, FindTheNearestOnTheirLayersAsThingsStandNow) {
    SteppedEngine game;
    Collider& marker = MakeTrigger({0, 0, 3}, glm::vec3(1.0f));
    marker.Owner().SetLayer(6);
    engine::RigidBody& base = MakeCrate({0, 0, 20});
    engine::RigidBody& part = MakeCrate({0, 0, 10});
    base.SetKinematic(true);
    part.SetKinematic(true);
    part.GetTransform().SetParent(base.GetTransform());
    const engine::Ray ray;

    EXPECT_EQ(CastRay(ray)->collider, Ref(marker));
    EXPECT_FALSE(CastRay(ray)->body);
    EXPECT_EQ(CastRay(ray, 100.0f, LayerMask::Of({0}))->body, Ref(part));
    EXPECT_EQ(CastRay(ray, 100.0f, LayerMask::All(), engine::Triggers::Skip)->body, Ref(part));

    marker.Owner().SetActive(false);
    // Swings the part from straight ahead to ten units aside, leaving the base first on the ray
    // without a step in between.
    base.GetTransform().SetEuler({0, 90, 0});
    EXPECT_EQ(CastRay(ray)->body, Ref(base));
    part.GetTransform().SetPosition({0, 0, 5});
    EXPECT_NEAR(CastRay(ray)->distance, 4.5f, 1e-4f);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(CastRay({{}, {}}));
}

TEST(Overlaps, FindWhatReachesIntoTheVolume) {
    SteppedEngine game;
    const Ref<Collider> box = MakeBox({2, 0, 2});
    const Ref<Collider> zone = MakeTrigger({-3, 0, 0}, glm::vec3(1.0f));
    const Ref<Collider> sheet = MakeSheet({0, -3, 0}, {50, 50});
    zone->Owner().SetLayer(4);
    using engine::physics::OverlapBox;
    using engine::physics::OverlapSphere;

    // The box's nearest edge is at (1.5, 1.5) in x and z, 2.12 away, so 2.0 misses and 2.2 reaches
    // it.
    EXPECT_THAT(OverlapSphere({}, 2.0f), IsEmpty());
    EXPECT_THAT(OverlapSphere({}, 2.2f), ElementsAre(box));
    EXPECT_THAT(OverlapSphere({2, 0, 2}, 0.1f), ElementsAre(box));
    EXPECT_THAT(OverlapSphere({}, 3.1f), ElementsAre(box, zone, sheet));
    EXPECT_THAT(OverlapSphere({}, 3.1f, LayerMask::Of({4})), ElementsAre(zone));
    EXPECT_THAT(OverlapSphere({}, 2.9f, LayerMask::All(), engine::Triggers::Skip), ElementsAre(box));
    // The size is given as half extents: 3 along the diagonal ends near (2.12, 2.12), inside the
    // box; turned the other way, the volume passes it by.
    EXPECT_THAT(OverlapBox({}, {0.2f, 1, 3}, engine::FromEuler(0, 45, 0)), ElementsAre(box));
    EXPECT_THAT(OverlapBox({}, {0.2f, 1, 3}, engine::FromEuler(0, -45, 0)), IsEmpty());
}

}  // namespace
}  // namespace test
