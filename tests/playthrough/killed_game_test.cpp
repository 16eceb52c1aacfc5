/*
 * Plays the game in a forked child, kills it with SIGKILL at a random frame, then starts the game
 * again on the same data folder. The child reports its frames and earnings through shared memory,
 * which outlives it. The test compares the player's wealth before and after, so a lost or doubled
 * part shows up just as a lost coin does.
 */
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/garage/part_catalogue.h"
#include "content/project.h"
#include "foundation/progress/currency.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/cockpit_pane.h"
#include "game/shop/part_registry.h"
#include "playthrough/monkey.h"
#include "playthrough/player.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

/// What the doomed process tells the test, through memory that they share.
struct Report {
    std::atomic<int> frames;
    std::atomic<int> earned;
    std::atomic<int> earnedInWholeFrames;
};

/// The coins, and the price of everything that the player has. Only earnings can change it.
int Wealth() {
    int wealth = Currency::Balance();
    for (const auto& [type, items] : PartRegistry::Instance->allItemList) {
        for (const auto& item : items) {
            // Cockpits are not counted by inventory: owning cockpit 2 means that 0, 1 and 2 each
            // count once.
            const bool bought = item->partID <= CockpitPane::OwnedCockpit();
            wealth += item->price * (type == PartType::Cockpit ? bought : item->Inventory());
        }
    }
    // Parts on the vehicle are added from its cells, on top of the inventory. Its cockpit is
    // skipped, because the loop above has counted it.
    for (const auto& [location, cell] : AssembleManager::Instance->cells) {
        for (const auto& part : {cell.block, cell.left, cell.right, cell.front, cell.top}) {
            if (part && part->type != PartType::Cockpit)
                wealth += content::Catalogue().Of(part->type).parts.at(part->ID).price;
        }
    }
    return wealth;
}

void PlayOn(const std::filesystem::path& dataFolder, bool atRandom, unsigned seed, Report& report) {
    test::TestEngine game({.project = content::MakeProject(),
                           .dataFolder = dataFolder,
                           .services = content::MakeLocalServices()});
    int balance = Currency::Balance();
    Currency::AddListner(engine::Listener<TransactionMode>([&](TransactionMode) {
        // A falling balance is spending and adds nothing: going from 50 to 80 to 60 earns 30.
        report.earned += std::max(Currency::Balance() - balance, 0);
        balance = Currency::Balance();
    }));
    playthrough::Hand hand(game.Input(), [&] {
        game.Step();
        // Copied only after Step has returned, so coins from a frame that the kill cuts short show
        // in `earned` alone.
        report.earnedInWholeFrames = report.earned.load();
        ++report.frames;
    });
    if (atRandom) playthrough::PlayAtRandom(hand, /*seconds=*/3600.0f, seed);
    playthrough::Player player(hand, content::LoadLevelPlans(engine::DefaultAssetFolder()));
    while (true) player.PlayAttempt();
}

/// Runs `play` in a process of its own, and kills that somewhere in the frames after `frames`.
void KillAfter(int frames, const Report& report, const std::function<void()>& play) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            play();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        // Skips the destructors and exit handlers that the child inherited from the test process
        // by fork.
        _exit(EXIT_FAILURE);
    }
    while (report.frames < frames) {
        // With WNOHANG, waitpid returns 0 as long as the child is running.
        ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "The game ended by itself";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
    // Waits until the child is really gone, before the parent uses the same data folder again.
    waitpid(child, nullptr, 0);
}

// With --gtest_shuffle and --gtest_repeat, each repetition kills at other moments.
TEST(SlowKilledGame, StartsAgainWithEveryPartAndCoin) {
    constexpr int kKills = 5;
    constexpr unsigned kMostFrames = 1200;
    const bool varies = testing::GTEST_FLAG(shuffle);
    std::mt19937 random(varies ? testing::UnitTest::GetInstance()->random_seed() : 1);
    // Mapped before the first fork, so that the parent and each child see the same pages.
    void* shared = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);

    test::TestEngine game(test::GameFrom(
        {.level = 21, .balance = 6000, .layout = test::FirstVehicle(), .inventory = {{100, 3}, {300, 2}}}));
    const auto isBuilt = [] {
        return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated;
    };
    ASSERT_TRUE(game.RunUntil(isBuilt));
    for (int kills = 0; kills < kKills; ++kills) {
        const int before = Wealth();
        const int frames = static_cast<int>(random() % kMostFrames);
        const auto seed = static_cast<unsigned>(random());
        SCOPED_TRACE(fmt::format("kill {}, after {} frames", kills, frames));
        // Built anew in the same memory, which sets the counters back to zero for this kill.
        Report& report = *new (shared) Report{};
        game.Restart([&] {
            KillAfter(frames, report, [&] { PlayOn(game.DataFolder(), kills % 2 == 0, seed, report); });
        });

        ASSERT_TRUE(game.RunUntil(isBuilt));
        const int gained = Wealth() - before;
        // The frame that was cut short may or may not have been saved. With 30 coins from whole
        // frames and 5 from the last one, both 30 and 35 are right.
        EXPECT_TRUE(gained == report.earnedInWholeFrames || gained == report.earned)
            << "Earned " << report.earned << ", but gained " << gained;
        EXPECT_EQ(AssembleManager::Instance->cockpit->ID, CockpitPane::OwnedCockpit());
        EXPECT_EQ(game.CountLogged("damaged"), 0);
    }
    munmap(shared, sizeof(Report));
}

}  // namespace
