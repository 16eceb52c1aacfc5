/*
 * Checks how the build type set on a manager is corrected by the screen shape, and which settings
 * follow from it. A manager is placed in a fresh engine with a given screen size, and the static
 * queries then answer for the type that is running. They also answer when there is no manager.
 */
#include "foundation/values/build_spec_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using enum BuildSpecManager::BuildType;

engine::Ref<BuildSpecManager> Place(BuildSpecManager::BuildType type) {
    engine::Ref<BuildSpecManager> manager;
    engine::CreateObject("Flavour").Add<BuildSpecManager>([&](auto& made) {
        made.buildType = type;
        // Taken during setup, so the caller gets a Ref that reads as false if the manager is then
        // turned away.
        manager = made;
    });
    return manager;
}

TEST(BuildSpecManager, TheScreenDecidesBetweenProductionAndCreative) {
    const struct {
        BuildSpecManager::BuildType set;
        glm::ivec2 screen;
        BuildSpecManager::BuildType running;
        bool creative;
        bool overlay;
        int bonus;
    } cases[] = {
        {PRODUCTION, {1080, 1920}, PRODUCTION, false, false, 0},
        {PRODUCTION, {1080, 1350}, CREATIVE_0, true, false, 5000},
        {CREATIVE_1, {1080, 1350}, CREATIVE_1, true, false, 5000},
        {CREATIVE_1, {1350, 1080}, PRODUCTION, false, false, 0},
        {QA, {1080, 1350}, QA, false, true, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {} by {}", NameOf(c.set), c.screen.x, c.screen.y));
        test::TestEngine game{{.screenSize = c.screen}};
        EXPECT_EQ(Place(c.set)->buildType, c.running);
        // The comparison counts as 1 or 0, so a type that stays must not be logged as switched.
        EXPECT_EQ(game.CountLogged("Build type switched to " + NameOf(c.running)), c.set != c.running);
        EXPECT_EQ(BuildSpecManager::isCreative(), c.creative);
        EXPECT_EQ(BuildSpecManager::enableFPSReporter(), c.overlay);
        EXPECT_EQ(BuildSpecManager::initialCoinBonus(), c.bonus);
        EXPECT_EQ(BuildSpecManager::disableCoinReduction(), c.running != PRODUCTION);
    }
}

TEST(BuildSpecManager, AnswersWithoutAManagerAndKeepsTheFirst) {
    test::TestEngine game;
    // A bonus of 500 matches none of the types in the table above, so it is a default of its own.
    EXPECT_EQ(BuildSpecManager::initialCoinBonus(), 500);
    EXPECT_TRUE(BuildSpecManager::enableFPSReporter());

    Place(QA);
    // The second manager does not survive, and the queries go on answering from the first.
    EXPECT_FALSE(Place(PRODUCTION));
    EXPECT_TRUE(BuildSpecManager::enableABTestUI());
}

}  // namespace
