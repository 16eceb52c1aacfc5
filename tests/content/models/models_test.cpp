/*
 * Checks the models of vehicle parts and zombies against what the game needs of them: that they
 * exist, stand on the ground, fit their space and stay light. Except for a comparison of three
 * named wheels, the part tests walk the game's own table of definitions and look each model up by
 * the part's name, so a part added to the table is tested without a change here. Sizes and ground
 * contact are read from the bounds of the meshes.
 */
#include <gtest/gtest.h>

#include "content/models/part_models.h"
#include "content/models/zombie_models.h"
#include "engine/render/mesh.h"
#include "game/vehicle/part_definitions.h"

namespace content {
namespace {

TEST(PartModels, EveryPartHasOneOfItsKindAndOnlyTheTreadsABelt) {
    for (const PartDefinition& part : kPartDefinitions) {
        SCOPED_TRACE(part.name);
        switch (part.type) {
            case PartType::Cockpit: EXPECT_TRUE(CockpitModel(part.name).mesh); break;
            case PartType::Block: EXPECT_TRUE(BlockModel(part.name).mesh); break;
            case PartType::Wheel:
                // The belt is as long as the part, which no round wheel could be.
                EXPECT_EQ(WheelModelOf(part.name).belt != nullptr, part.length == 2);
                break;
            case PartType::Weapon: EXPECT_TRUE(WeaponModelOf(part.name).whole); break;
        }
    }
    // A name that is not a block has to throw, not give back some other model.
    EXPECT_THROW(BlockModel("Saw"), std::out_of_range);
}

TEST(PartModels, EveryWheelStandsOnTheGround) {
    for (const PartDefinition& part : PartsOf(PartType::Wheel)) {
        SCOPED_TRACE(part.name);
        const WheelModel& wheel = WheelModelOf(part.name);
        // Where a wheel has a belt, the belt is what touches the ground, and otherwise the tire.
        const engine::Mesh& lowest = wheel.belt ? *wheel.belt : *wheel.tire;
        // The bounds are relative to the wheel's centre, so the two heights are added. A centre at
        // -0.1 with its lowest vertex at -0.41 gives -0.51, close enough to the ground at -0.5.
        EXPECT_NEAR(wheel.centre.y + lowest.GetBounds().min.y, -0.5f, 0.035f);
    }
}

TEST(PartModels, WheelsThatClimbMoreLookBigger) {
    const auto height = [](std::string_view name) { return WheelModelOf(name).extent.Size().y; };
    EXPECT_GT(height("MediumWheel"), height("BasicWheel") * 1.15f);
    // Two steps of more than 15% each put the large wheel at over 1.32 times the height of the
    // basic one.
    EXPECT_GT(height("LargeWheel"), height("MediumWheel") * 1.15f);
}

TEST(PartModels, RoundWheelsInNeighbouringCellsDoNotTouch) {
    // Wheels beside cells that follow each other stand one unit apart, whatever their sizes.
    constexpr float kCell = 1.0f;
    for (const PartDefinition& part : PartsOf(PartType::Wheel)) {
        SCOPED_TRACE(part.name);
        const WheelModel& wheel = WheelModelOf(part.name);
        // Parts with a belt are two units long, so the limit of one cell cannot hold for them.
        if (wheel.belt) continue;
        EXPECT_LE(wheel.extent.Size().z, kCell);
    }
}

TEST(PartModels, CockpitsLeaveRoomForTheirNeighbours) {
    constexpr float kOverhang = 0.16f;
    for (const PartDefinition& part : PartsOf(PartType::Cockpit)) {
        SCOPED_TRACE(part.name);
        const BodyModel& cockpit = CockpitModel(part.name);
        // The room is the collider grown by 0.16 at the sides and below, but by a whole unit
        // above, where a cockpit may rise higher.
        const engine::Bounds room{cockpit.collider.min - kOverhang,
                                  cockpit.collider.max + glm::vec3(kOverhang, 1, kOverhang)};
        // Both boxes are aligned to the axes, so holding the two extreme corners means holding the
        // whole mesh.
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
        // The joint's height plus the lowest point of the mesh that hangs from it gives the height
        // of the sole, which has to be zero.
        EXPECT_NEAR(zombie.leftLeg.joint.y + zombie.leftLeg.mesh->GetBounds().min.y, 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace content
