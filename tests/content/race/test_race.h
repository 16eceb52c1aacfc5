#pragma once

#include <string>
#include <vector>

#include "content/levels/level_plan.h"
#include "engine/physics/rigid_body.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "support/test_engine.h"

namespace test {

/// Part codes, as in the saved layout.
enum PartCode {
    kNone = -1,
    kBuggy = 0,
    kJuggernaut = 5,
    kCrate = 100,
    kArmour = 101,
    kBooster = 102,
    kLongChassis = 103,
    kGlider = 104,
    kBasic = 200,
    kMedium = 201,
    kLarge = 202,
    kBoat = 203,
    kRacing = 204,
    kTreads = 205,
    kGun = 300,
    kRam = 301,
    kSaw = 305,
};

struct SavedCell {
    int x = 0;
    int y = 0;
    int block = kNone;
    int left = kNone;
    int right = kNone;
    int front = kNone;
    int top = kNone;
};

struct Vehicle {
    std::string name;
    std::vector<SavedCell> cells;
};

/// The first cockpit on four wheels.
Vehicle Buggy(int frontWheels = kBasic, int rearWheels = kBasic);
/// The last cockpit, on twenty racing wheels.
Vehicle Racer();
/// Small, fast, long, wide, lopsided, one-sided and on treads.
std::vector<Vehicle> VehicleShapes();

content::LevelPlan StraightTrack(float length, std::vector<content::Thing> things = {}, float width = 16.0f);

/// The real game with this one track, past the lessons, and this vehicle saved.
engine::EngineSettings RaceSettings(const Vehicle& vehicle, const content::LevelPlan& plan);

/// A race that is played through the pointer. It begins on the build screen.
struct TestRace {
    static constexpr glm::vec2 kGrip{540.0f, 700.0f};  ///< Where the finger goes down.

    TestRace(const Vehicle& vehicle, const content::LevelPlan& plan);

    void PressStart();
    /// Starts, and puts the finger down.
    void Go();
    /// Tells whether the vehicle got this far along z in time.
    [[nodiscard]] bool DriveTo(float z, float timeLimit = 15.0f);

    static CarController& Car() { return *CarController::Instance; }
    static AssembleManager& Garage() { return *AssembleManager::Instance; }
    static glm::vec3 Position() { return Car().rb->Position(); }
    static float Speed() { return glm::length(Car().rb->Velocity()); }
    static Part& BlockAt(int x, int y) { return *Garage().cells.Get({x, y}).block; }

    TestEngine game;
    std::vector<bool> ends;  ///< For each end of the level, whether it was a success.
};

}  // namespace test
