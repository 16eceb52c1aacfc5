/*
 * Checks that the playthrough helpers can change saved vehicles that leave little room for it. One
 * has a wheel that cannot be taken at its middle, the others have no free side for a fourth wheel.
 * Each test loads a layout, waits until the vehicle is built, lets a hand act on it by touch and
 * reads the result from AssembleManager.
 */
#include "playthrough/mechanic.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/garage/target_handler.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

/// The part that a press at the middle of this one would take.
engine::Ref<engine::SceneObject> InFrontOfTheMiddle(const Part& part) {
    const engine::Camera& camera = *engine::Camera::Main();
    engine::RayHit hit;
    const glm::vec2 middle = camera.WorldToScreen(part.GetTransform().Position());
    // Empty if the ray meets no part at all, which differs from any part's owner.
    if (!RayCastExtender::DoesRayHit(camera, middle, hit, DragHandler::kPartMask)) return {};
    return hit.collider->Owner();
}

TEST(Mechanic, TakesHoldOfARearWheelThatBlocksHaveBoxedIn) {
    // Three blocks hide the right rear wheel from the side that it faces.
    const std::vector<KeyValue> layout = {
        {.blockVal = 5},
        {.positionY = -1, .blockVal = 100, .leftVal = 200, .rightVal = 200},
        {.positionX = 1, .blockVal = 100},
        {.positionX = 2, .blockVal = 100},
        {.positionX = 2, .positionY = -1, .blockVal = 100},
        {.positionX = -1, .blockVal = 100, .leftVal = 200},
        {.positionX = 3, .blockVal = 100, .rightVal = 200},
    };
    test::TestEngine game(test::GameFrom({.level = 21, .layout = layout}));
    ASSERT_TRUE(
        game.RunUntil([] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; }));
    game.Step(2);
    // A repaired layout would no longer be the one that this test describes.
    EXPECT_EQ(game.CountLogged("has been repaired"), 0);
    playthrough::Hand hand(game.Input(), [&] { game.Step(); });
    const auto& wheels = AssembleManager::Instance->wheels;
    // Two wheels share the cell (0, -1). A positive side picks the right one.
    const auto boxedIn = std::ranges::find_if(
        wheels, [](const auto& wheel) { return wheel->location == glm::ivec2(0, -1) && wheel->side > 0; });
    ASSERT_NE(boxedIn, wheels.end());
    // Kept as a reference of its own, since taking the wheel off may change the list that the
    // iterator points into.
    const engine::Ref<Wheel> wheel = *boxedIn;

    playthrough::TurnBase(hand, 0.0f);
    // Proves the setup: a press at the wheel's middle would take something else, so GripOn has to
    // find another spot.
    ASSERT_NE(InFrontOfTheMiddle(*wheel), engine::Ref(wheel->Owner()));
    const Slot& stock = Tab::Tabs::SlotOf(PartType::Wheel, wheel->ID);
    const int owned = stock.InventoryCount();
    hand.Drag(playthrough::GripOn(hand, *wheel), engine::ScreenSize() * glm::vec2(0.5f, 0.15f));
    EXPECT_FALSE(wheel->assembled);
    // The wheel must not just come off but go back to stock, which therefore grows by one.
    EXPECT_EQ(stock.InventoryCount(), owned + 1);
}

TEST(Mechanic, FitsAFourthWheelWhenEverySideIsTaken) {
    // A ram fills the last free side. With the first cockpit there is no room for more, nor coins for a
    // larger one.
    const std::vector<KeyValue> sidesTaken = {
        {0, 0, 2, -1, 200}, {0, 1}, {1, 1, 101, -1, 200}, {-1, 0, 101, 200, -1, 301}};
    std::vector<KeyValue> roomTaken = sidesTaken;
    // The same shape with cockpit 0 in place of 2 and a gun on two of the blocks, which fills the
    // cockpit's capacity.
    roomTaken[0].blockVal = 0;
    roomTaken[2].topVal = roomTaken[3].topVal = 300;
    const struct {
        const std::vector<KeyValue>& layout;
        bool full;
    } cases[] = {{sidesTaken, false}, {roomTaken, true}};
    for (const auto& [layout, full] : cases) {
        SCOPED_TRACE(DataHandler::CellData{layout}.ToJson());
        test::TestEngine game(
            test::GameFrom({.level = 12, .balance = 0, .layout = layout, .inventory = {{100, 4}, {201, 5}}}));
        ASSERT_TRUE(game.RunUntil(
            [] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; }));
        game.Step(2);
        playthrough::Hand hand(game.Input(), [&] { game.Step(); });
        const AssembleManager& vehicle = *AssembleManager::Instance;
        // Guards the two cases themselves: the first must have room for another part, and the
        // second must not.
        ASSERT_EQ(vehicle.PartCount() == vehicle.cockpitCapacity, full);
        // The balance is 0, so the fourth wheel can only come from stock and from rearranging what
        // is already fitted.
        playthrough::ImproveVehicle(hand);
        EXPECT_EQ(std::ssize(vehicle.wheels), kWheelsToRace);
    }
}

}  // namespace
