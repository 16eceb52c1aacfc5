/*
 * Checks how a level number is wrapped, saved and looked up, and how it selects the map shown in
 * the world. Both tests also ask for something outside their lists, and expect a fallback value
 * and an error rather than a failure.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "modules/levels/geo_location_manager.h"
#include "modules/levels/level_tracker.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

TEST(LevelTracker, WrapsAtBothEndsAndLooksUpTheSavedLevel) {
    test::TestEngine game;
    auto& levels = engine::CreateObject("Levels").Add<gameplay::LevelManager>();
    levels.maxLevel = 10;
    levels.levelInfoContainer = std::make_shared<LevelInfoContainer>(LevelInfoContainer{{{2, 30.0f}}});

    // From 0 with ten levels, one step down gives 9 and the next gives 8. The list holds a single
    // entry, so index 8 has no information and the lookup returns -1.
    levels.DecreaseLevel(1);
    levels.DecreaseLevel(1);
    EXPECT_EQ(engine::Prefs().GetInt("PP_LEVEL_TRACKER"), 8);
    EXPECT_FLOAT_EQ(levels.GetLevelProgression(), 0.8f);
    EXPECT_EQ(levels.GetNumberOfColorGunForCurrentLevel(), -1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Invalid Level Index : 8"));

    // 8 + 3 passes the end and lands on 0, not on the remainder 1.
    levels.IncreaseLevel(3);
    EXPECT_EQ(levels.GetCurrentLevel(), 0);
    EXPECT_EQ(levels.GetDurationOfEachRoundForCurrentLevel(), 30.0f);
}

TEST(GeoLocation, ShowsTheMapOfALevelAndHidesThoseBeforeIt) {
    test::TestEngine game;
    auto& world = engine::CreateObject("World").Add<GeoLocationManager>();
    world.ActivateMap(0);
    EXPECT_EQ(world.GetLevelRangeForCurrentLevel(0), glm::ivec2());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Invalid MapIndex"));

    // Makes two maps, for levels 1 to 5 and 6 to 10. Their containers share one name, so they are
    // reached through mapInfo.
    for (const int first : {1, 6}) {
        world.mapInfo.push_back({.levelRange = {first, first + 4},
                                 .mapName = std::to_string(first),
                                 .mapContainer = engine::CreateObject("Map"),
                                 .activeObjects = {engine::CreateObject("Weather")}});
    }
    // Levels count from 0 while the ranges count from 1: level 4 is the fifth and ends the first
    // map, level 5 begins the second. Level 20 lies past both and gives the last map. The return
    // to 0 shows that a hidden map comes back.
    const struct { int level, map; } tour[] = {{4, 0}, {5, 1}, {20, 1}, {0, 0}};
    for (const auto& [level, current] : tour) {
        SCOPED_TRACE(level);
        world.ActivateMap(level);
        EXPECT_EQ(world.GetMapNameForCurrentLevel(level), world.GetMapName(current));
        for (const int map : {0, 1}) {
            EXPECT_EQ(world.mapInfo[map].mapContainer->IsActive(), map == current);
            EXPECT_EQ(world.mapInfo[map].activeObjects[0]->IsActive(), map == current);
        }
    }
}

}  // namespace
