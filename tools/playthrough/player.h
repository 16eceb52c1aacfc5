#pragma once

#include <random>
#include <string>

#include "content/levels/level_plan.h"
#include "playthrough/driver.h"
#include "playthrough/hand.h"

namespace playthrough {

enum class Outcome { Won, Failed, Restarted };

/// One visit to a level. Times run from the launch to the end of the race.
struct Attempt {
    int level = 0;
    Outcome outcome = Outcome::Restarted;
    float gameSeconds = 0.0f;
    float wallSeconds = 0.0f;
    int kills = 0;
    int partsLost = 0;
    float healthAtLaunch = 0.0f;
    float healthLeft = 0.0f;  ///< At the end of the race.
    float progress = 0.0f;    ///< The share of the track behind the vehicle at the end of the race.
    int balance = 0;
};

/// Plays the game as a person would. It reads the scene to decide, and changes it only by hand.
class Player {
public:
    /// Does the lessons, but never shops and avoids nothing.
    bool careless = false;
    /// Of its driving.
    Limits limits;
    /// Of the errors in its driving.
    std::mt19937_64 random{1};
    /// Called with "build", "race-1" and so on, and "result", when the screen is worth a picture.
    std::function<void(int level, std::string_view moment)> onSight = [](int, std::string_view) {};

    Player(Hand& hand, std::vector<content::LevelPlan> plans) : hand(hand), plans(std::move(plans)) {}

    /// From the boot or a build screen to the next build screen. Throws `Stuck`.
    Attempt PlayAttempt();
    /// Launches from the build screen, drives for a few seconds, has the level end as `ending` (won or
    /// failed) and leaves by Next or Retry. The only way in which it changes the game other than by hand.
    Attempt PlayShortAttempt(Outcome ending);

private:
    void AwaitBuildScreen();
    void Race(Attempt& attempt);
    void Leave(const Attempt& attempt);

    Hand& hand;
    std::vector<content::LevelPlan> plans;
};

}  // namespace playthrough
