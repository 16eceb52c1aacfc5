/*
 * Checks nearest-object search, a quadrilateral's area, projectile launches and approximate roots
 * against values that can be worked out by hand.
 */
#include "foundation/helpers/geometry.h"

#include <gmock/gmock.h>

#include "foundation/helpers/speed_math.h"
#include "support/test_engine.h"

namespace {

TEST(Geometry, FindsTheFirstOfTheNearest) {
    test::TestEngine game;
    engine::Refs<engine::Transform> things;
    for (const glm::vec3& place : {glm::vec3(0, 0, 9), glm::vec3(2, 0, 0), glm::vec3(-2, 0, 0)}) {
        things.emplace_back(engine::CreateObject("Thing", place).GetTransform());
    }
    // The last two things are both 2 away from the origin, and the earlier one wins.
    EXPECT_EQ(Closest::Index(things, {}), 1);
    // Here the search goes by direction: only the first thing lies straight ahead. A zero
    // direction, as in the next check, matches nothing and gives -1.
    EXPECT_EQ(Closest::Index(things, engine::kForward, {}), 0);
    EXPECT_EQ(Closest::Index(things, {}, {}), -1);
    EXPECT_THROW(Closest::Position({}, {}), std::out_of_range);
    EXPECT_EQ(Area::Quadrilateral({0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}), 2.0f);
}

TEST(Geometry, BothLaunchesLandOnTheTarget) {
    test::TestEngine game;
    const glm::vec3 start(1, 2, 3);
    const glm::vec3 target(7, 4, 11);
    const engine::Refs<engine::SceneObject> markers{engine::CreateObject("Start"),
                                                    engine::CreateObject("End")};
    for (const glm::vec3& velocity :
         {Projectile::VelocityAngle(start, target, 60), Projectile::VelocityTime(start, target, 2)}) {
        // The flight time is the x distance, 6, over the x speed, so start and target must differ
        // in x. The first marker shows the start and the last one the end of that time.
        Projectile::DisplayTrajectory(markers, start, velocity, (target.x - start.x) / velocity.x);
        EXPECT_EQ(markers[0]->GetTransform().Position(), start);
        EXPECT_LT(glm::distance(markers[1]->GetTransform().Position(), target), 1e-3f);
    }
    // At 45 degrees the speed for a range of 10 is the root of 9.81 * 10, about 9.90.
    EXPECT_NEAR(glm::length(Projectile::VelocityAngle({}, {10, 0, 0}, 45)), 9.90f, 0.01f);
}

TEST(SpeedMath, ApproximatesTheRootAndItsInverse) {
    EXPECT_EQ(SpeedMath::Sqrt(4), 2.0f);
    // The true root is about 1.414, so callers get a rough value here.
    EXPECT_EQ(SpeedMath::Sqrt(2), 1.5f);
    // This one returns the inverse: close to 1 / 2 for an input of 4.
    EXPECT_NEAR(SpeedMath::SqrtGPT(4), 0.499f, 0.0005f);
}

}  // namespace
