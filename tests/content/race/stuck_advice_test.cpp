/*
 * Drives a buggy against an obstacle across the whole track and checks the advice on the panel
 * that offers a restart. Each case sets the front wheels, the obstacle and whether large wheels
 * can be had, and names the expected title and wheel. A case without a title expects the vehicle
 * to get past instead.
 */
#include "game/race/stuck_advice.h"

#include <gmock/gmock.h>

#include "content/race/test_race.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_handler.h"
#include "game/shop/part_registry.h"

namespace test {
namespace {

using Kind = content::Thing::Kind;

struct Case {
    const char* name;
    int frontWheels;
    Kind obstacle;
    bool largeWheelsOnSale;
    const char* title;  ///< Of the panel that offers a restart; none when the vehicle gets past.
    int wheelShown = kNone;
    bool liftsFinger = false;  ///< Once the vehicle stops, so that it comes to rest and falls asleep.
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

struct StuckAdviceTest : testing::TestWithParam<Case> {};

TEST_P(StuckAdviceTest, NamesTheWheelThatClimbsTheBumpOnlyWhereItHoldsAVehicleAndTheWheelIsOnSale) {
    const Case& c = GetParam();
    TestRace race(Buggy(c.frontWheels, kMedium),
                  StraightTrack(200, {{.kind = c.obstacle, .at = 50, .width = 16}}));
    if (!c.largeWheelsOnSale) {
        // Wheels with an ID above 1, from kLarge on, get an unlock level out of reach; the basic
        // and medium ones stay on sale.
        for (const auto& item : PartRegistry::Instance->allItemList[PartType::Wheel])
            if (item->partID > 1) item->unlockLevel = 99;
    }
    race.Go();
    if (c.liftsFinger) {
        ASSERT_TRUE(
            race.game.RunUntil([] { return TestRace::Position().z > 40.0f && TestRace::Speed() < 0.5f; }));
        race.game.Release();
    }
    const UIHandler& hud = *LevelManager::Instance->UI;
    const engine::SceneObject& offer = hud.restartPanel->Owner();
    const bool offered = race.game.RunUntil([&] { return offer.IsActive(); }, 12.0f);
    if (!c.title) {
        EXPECT_FALSE(offered);
        EXPECT_GT(race.Position().z, 60.0f);
        return;
    }
    ASSERT_TRUE(offered);
    const StuckAdvice& advice = *offer.Get<StuckAdvice>();
    EXPECT_EQ(advice.title->text, c.title);
    EXPECT_EQ(advice.action->text, c.wheelShown == kNone ? "重来" : "回车库");
    // The picture must match the expected wheel and no other. When none is expected, kNone is -1
    // and equals no wheel code, so the picture may not be that of any wheel.
    for (const auto& [id, wheel] : PartRegistry::Instance->allItemDictionary[PartType::Wheel])
        EXPECT_EQ(advice.picture->sprite == wheel->proPic, kBasic + id == c.wheelShown) << wheel->title;
}

INSTANTIATE_TEST_SUITE_P(
    Race, StuckAdviceTest,
    testing::Values(Case{"held by a large bump", kMedium, Kind::LargeBump, true, "过不去！", kLarge},
                    Case{"left at a large bump", kMedium, Kind::LargeBump, true, "过不去！", kLarge, true},
                    Case{"held by a medium bump", kBasic, Kind::MediumBump, true, "过不去！", kMedium},
                    Case{"held where no wheel on sale climbs", kMedium, Kind::LargeBump, false, "卡住了？"},
                    Case{"held by a wall", kLarge, Kind::Block, true, "卡住了？"},
                    Case{"on wheels that climb it", kLarge, Kind::LargeBump, true, nullptr}),
    [](const auto& info) {
        // GoogleTest allows no spaces in the names of parameterised tests.
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

}  // namespace
}  // namespace test
