/*
 * Builds the vehicles and tracks for the race tests and brings the game to the point where a race
 * can start. RaceSettings swaps the scene of one level for the given track and adds a start hook
 * that saves the vehicle, so the game loads it like a player's own. The TestRace constructor then
 * waits for the garage to rebuild it and begins to record how the level ends. From there the tests
 * act through the pointer.
 */
#include "content/race/test_race.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/project.h"
#include "content/scenes/level_scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/garage/assemble_canvas.h"
#include "support/widget_presses.h"

namespace test {
namespace {

constexpr int kLevel = 11;

void Save(const Vehicle& vehicle) {
    nlohmann::json records;
    for (const SavedCell& cell : vehicle.cells) {
        records.push_back({{"positionX", cell.x},
                           {"positionY", cell.y},
                           {"blockVal", cell.block},
                           {"leftVal", cell.left},
                           {"rightVal", cell.right},
                           {"frontVal", cell.front},
                           {"topVal", cell.top}});
    }
    engine::Prefs().SetString("CellData", nlohmann::json{{"cellData", records}}.dump());
    // The first cell must hold the cockpit, since its code sets the upgrade level: kBuggy gives 2
    // and kJuggernaut gives 7.
    engine::Prefs().SetInt("UpgradeLevel", vehicle.cells.front().block + 2);
    LevelLoader::SetLevelData(kLevel - 1);
}

// Counts the filled slots, as each stands for one part: a plain buggy has a cockpit and four
// wheels, which makes 5.
int CountParts(const Vehicle& vehicle) {
    int count = 0;
    for (const SavedCell& cell : vehicle.cells) {
        for (const int code : {cell.block, cell.left, cell.right, cell.front, cell.top})
            count += code != kNone;
    }
    return count;
}

}  // namespace

Vehicle Buggy(int frontWheels, int rearWheels) {
    return {"buggy", {{0, 0, kBuggy, rearWheels, rearWheels}, {0, 1, kNone, frontWheels, frontWheels}}};
}

Vehicle Racer() {
    Vehicle racer{"racer", {{0, 0, kJuggernaut, kRacing, kRacing}, {0, 1, kNone, kRacing, kRacing}}};
    // Eight more cells with a pair of wheels each, the last with a booster for its block, bring
    // the wheels to twenty.
    for (int y = -1; y >= -8; --y)
        racer.cells.push_back({0, y, y > -8 ? kCrate : kBooster, kRacing, kRacing});
    return racer;
}

// Each shape has at least four wheels, since a vehicle with three does not start.
std::vector<Vehicle> VehicleShapes() {
    Vehicle longOne{"long", {{0, 0, kJuggernaut}, {0, 1, kNone, kBasic, kBasic}}};
    for (int y = -1; y > -6; --y) longOne.cells.push_back({0, y, kCrate});
    longOne.cells.push_back({0, -6, kCrate, kBasic, kBasic});

    Vehicle wide{"wide", {{0, 0, kJuggernaut}, {0, 1}}};
    for (const int y : {0, 1}) {
        for (const int x : {-2, -1, 1, 2}) wide.cells.push_back({x, y, kArmour});
        wide.cells.push_back({-3, y, kCrate, kLarge});
        wide.cells.push_back({3, y, kCrate, kNone, kLarge});
    }
    return {
        Buggy(),
        Racer(),
        longOne,
        wide,
        {"lopsided",
         {{0, 0, kJuggernaut, kBasic},
          {0, 1, kNone, kBasic, kBasic},
          {1, 0, kArmour},
          {2, 0, kArmour},
          {3, 0, kArmour},
          {3, -1, kArmour},
          {0, -1, kCrate, kBasic}}},
        {"one-sided",
         {{0, 0, kJuggernaut, kBasic},
          {0, 1, kNone, kBasic},
          {0, -1, kCrate, kBasic},
          {0, -2, kCrate, kBasic}}},
        {"treads",
         {{0, 0, kJuggernaut},
          {0, 1, kNone, kTreads, kTreads},
          {0, -1, kLongChassis, kTreads, kTreads},
          {0, -2}}},
    };
}

content::LevelPlan StraightTrack(float length, std::vector<content::Thing> things, float width) {
    return {.points = {{{}, width}, {{0, 0, length / 2}, width}, {{0, 0, length}, width}},
            .things = std::move(things)};
}

engine::EngineSettings RaceSettings(const Vehicle& vehicle, const content::LevelPlan& plan) {
    engine::Project project = content::MakeProject();
    // The hooks run after this function has returned, so they hold copies of the vehicle and the
    // plan rather than references.
    project.startHooks.emplace_back([vehicle] { Save(vehicle); });
    project.buildList.at(kLevel).build = [plan] { content::BuildLevelScene(kLevel, plan); };
    return {.project = std::move(project), .services = content::MakeLocalServices()};
}

TestRace::TestRace(const Vehicle& vehicle, const content::LevelPlan& plan)
    : game(RaceSettings(vehicle, plan)) {
    EXPECT_TRUE(game.RunUntil([] { return AssembleManager::Instance && Garage().saveCarCreated; }));
    game.Step(2);
    // A part that the garage could not place would be missing here, and the test would go on with
    // another vehicle than it asked for. GoogleTest's ASSERT macros cannot be used in a
    // constructor, hence EXPECT.
    EXPECT_EQ(std::ssize(Car().Owner().GetAllInChildren<Part>()), CountParts(vehicle));
    LevelManager::Instance->onLevelEnded.Add([this](bool success) { ends.push_back(success); });
}

void TestRace::PressStart() {
    Click(game, Garage().assembleCanvas->startButton->Owner());
}

void TestRace::Go() {
    // The race must have started before the finger goes down. The finger then stays down until the
    // test releases it.
    PressStart();
    game.Press(kGrip);
}

bool TestRace::DriveTo(float z, float timeLimit) {
    return game.RunUntil([z] { return Position().z >= z; }, timeLimit);
}

}  // namespace test
