/*
 * Plays one attempt with a large vehicle at the highest level number that an int can hold, and
 * checks that it is reported as won.
 */
#include "playthrough/player.h"

#include <limits>

#include <gtest/gtest.h>

#include "content/levels/level_plan.h"
#include "foundation/progress/level_loader.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

TEST(Player, TellsAWinAtTheLargestLevelNumber) {
    constexpr int kLast = std::numeric_limits<int>::max();
    test::TestEngine game(test::GameFrom({.level = kLast, .balance = 20000, .layout = test::LargeVehicle()}));
    playthrough::Hand hand(game.Input(), [&] { game.Step(); });
    playthrough::Player player(hand, content::LoadLevelPlans(engine::DefaultAssetFolder()));

    const playthrough::Attempt attempt = player.PlayAttempt();
    EXPECT_EQ(attempt.level, kLast);
    EXPECT_EQ(attempt.outcome, playthrough::Outcome::Won);
    // The number cannot rise after this win, so a higher level cannot be what tells the player of
    // it.
    EXPECT_EQ(LevelLoader::CurrentLevel(), kLast);
}

}  // namespace
