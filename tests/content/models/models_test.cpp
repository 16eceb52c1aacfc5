#include <gtest/gtest.h>

#include "content/models/part_models.h"
#include "content/models/zombie_models.h"
#include "engine/render/mesh.h"

namespace content {
namespace {

TEST(PartModels, EveryWheelStandsOnTheGround) {
    for (int id = 0; id < kWheelModelCount; ++id) {
        SCOPED_TRACE(id);
        const WheelModel& wheel = WheelModelOf(id);
        const engine::Mesh& lowest = wheel.belt ? *wheel.belt : *wheel.tire;
        EXPECT_NEAR(wheel.centre.y + lowest.GetBounds().min.y, -0.5f, 0.035f);
    }
}

TEST(PartModels, WheelsThatClimbMoreLookBigger) {
    const auto height = [](int id) { return WheelModelOf(id).extent.Size().y; };
    EXPECT_GT(height(1), height(0) * 1.15f);
    EXPECT_GT(height(2), height(1) * 1.15f);
}

TEST(PartModels, RoundWheelsInNeighbouringCellsDoNotTouch) {
    // Wheels beside cells that follow each other stand one unit apart, whatever their sizes.
    constexpr float kCell = 1.0f;
    for (int id = 0; id < kWheelModelCount; ++id) {
        SCOPED_TRACE(id);
        const WheelModel& wheel = WheelModelOf(id);
        if (wheel.belt) continue;
        EXPECT_LE(wheel.extent.Size().z, kCell);
    }
}

TEST(PartModels, CockpitsLeaveRoomForTheirNeighbours) {
    constexpr float kOverhang = 0.16f;
    for (int id = 0; id < kCockpitModelCount; ++id) {
        SCOPED_TRACE(id);
        const BodyModel& cockpit = CockpitModel(id);
        const engine::Bounds room{cockpit.collider.min - kOverhang,
                                  cockpit.collider.max + glm::vec3(kOverhang, 1, kOverhang)};
        EXPECT_TRUE(room.Contains(cockpit.mesh->GetBounds().min));
        EXPECT_TRUE(room.Contains(cockpit.mesh->GetBounds().max));
    }
}

TEST(ZombieModels, AreLightEnoughForAHordeAndStandOnTheirFeet) {
    for (int variant = 0; variant < kZombieModelCount; ++variant) {
        SCOPED_TRACE(variant);
        const ZombieModel& zombie = ZombieModelOf(variant);
        int triangles = 0;
        for (const LimbModel& limb : {zombie.hips, zombie.torso, zombie.head, zombie.leftArm, zombie.rightArm,
                                      zombie.leftLeg, zombie.rightLeg}) {
            triangles += limb.mesh->TriangleCount();
        }
        EXPECT_LT(triangles, 400);
        EXPECT_NEAR(zombie.leftLeg.joint.y + zombie.leftLeg.mesh->GetBounds().min.y, 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace content
