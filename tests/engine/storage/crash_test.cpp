#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/backend/database.h"
#include "engine/storage/faulty_disk.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

Files Snapshot(const fs::path& folder) {
    Files files;
    for (const auto& file : fs::directory_iterator(folder)) {
        files.emplace(file.path().filename(), engine::ReadFile(file.path()).value());
    }
    return files;
}

void PutBack(const fs::path& folder, const Files& files) {
    for (const auto& file : fs::directory_iterator(folder)) fs::remove(file.path());
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

/// Runs `run` in a process of its own, on a disk that ends it right after the step of that number, and
/// gives its exit status.
int RunEndingAfter(std::int64_t step, bool losingPower, const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        test::FaultyDisk disk;
        disk.EndAfter(step, losingPower);
        try {
            run();
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HasDamagedFiles(const fs::path& folder) {
    return std::ranges::any_of(fs::directory_iterator(folder), [](const auto& file) {
        return file.path().filename().string().starts_with("preferences.damaged");
    });
}

TEST(ACrashedStart, OverADamagedFileLeavesTheCopyAtEveryStepThroughItsFirstCommit) {
    const std::string layout(3000, 'L');
    const struct {
        const char* name;
        bool withLog;  ///< The damaged file keeps a log, as one that a killed game left.
    } cases[] = {{"alone", false}, {"with its log", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TemporaryFolder folder;
        {
            engine::Preferences saved(folder.Path());
            saved.SetInt("coins", 100);
            saved.SetString("layout", layout);
            saved.Commit();
        }
        engine::Preferences(folder.Path());  // The second start keeps the copy.
        if (c.withLog) {
            ASSERT_EQ(RunEndingAfter(0, false,
                                     [&] {
                                         engine::Preferences killed(folder.Path());
                                         killed.SetInt("coins", 120);
                                         killed.Commit();
                                         std::raise(SIGKILL);
                                     }),
                      -1);
            ASSERT_TRUE(fs::exists(folder.Path() / "preferences.db-wal"));
        }
        std::ofstream(folder.Path() / "preferences.db", std::ios::binary) << std::string(5000, 'x');
        const Files damaged = Snapshot(folder.Path());

        const auto startAndCommit = [&] {
            engine::Preferences start(folder.Path());
            start.SetInt("coins", 150);
            start.Commit();
        };
        std::int64_t steps = 0;
        {
            const test::FaultyDisk disk;
            startAndCommit();
            steps = disk.Steps();
        }
        ASSERT_GT(steps, 4);
        for (const bool losingPower : {false, true}) {
            bool committed = false;  // Once a crash keeps the commit, so do those at later steps.
            for (std::int64_t step = 1; step <= steps; ++step) {
                SCOPED_TRACE(fmt::format("ended after step {} of {}{}", step, steps,
                                         losingPower ? ", losing power" : ""));
                PutBack(folder.Path(), damaged);
                ASSERT_EQ(RunEndingAfter(step, losingPower, startAndCommit), test::FaultyDisk::kEnded);
                for (int start = 0; start < 2; ++start) {
                    const engine::Preferences next(folder.Path());
                    const int coins = next.GetInt("coins");
                    EXPECT_TRUE(coins == 100 || coins == 150) << coins;
                    if (losingPower) continue;
                    EXPECT_TRUE(!committed || coins == 150) << "A crash after the commit lost it";
                    committed = committed || coins == 150;
                    EXPECT_EQ(next.GetString("layout"), layout);
                }
            }
            EXPECT_TRUE(committed || losingPower);
        }
    }
}

TEST(ACrashedWriter, LeavesAJournalThatTheNextStartRollsBack) {
    const test::TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
    {
        engine::Preferences saved(folder.Path());
        saved.SetInt("coins", 100);
        saved.Commit();
    }
    engine::Database(file, engine::Database::Access::Existing).Execute("PRAGMA journal_mode = DELETE");
    const std::string before = engine::ReadFile(file).value();
    // Another program's writer that keeps no log, ended when its change is in the file and its journal, the
    // record of what the change replaced, is not yet removed: the change is not committed.
    const auto update = [&] {
        engine::Database(file, engine::Database::Access::Existing)
            .Execute("UPDATE preferences SET value = 999");
    };
    std::int64_t steps = 0;
    {
        const test::FaultyDisk disk;
        update();
        steps = disk.Steps();
    }
    std::ofstream(file, std::ios::binary) << before;
    ASSERT_EQ(RunEndingAfter(steps - 1, false, update), test::FaultyDisk::kEnded);
    ASSERT_TRUE(fs::exists(file.string() + "-journal"));
    ASSERT_NE(engine::ReadFile(file), before);

    for (int start = 0; start < 2; ++start) {
        engine::Preferences next(folder.Path());
        EXPECT_EQ(next.GetInt("coins"), 100);
        next.SetInt("level", 2);
        next.Commit();
    }
}

/// The values of a frame, which only a commit of that frame can have saved together.
std::string ProofOf(int frame) {
    // Every fourth frame is long, so that the log grows long enough to be folded into the file in a session.
    return std::string(frame % 4 == 0 ? 300'000 : 50, static_cast<char>('a' + frame % 26)) +
           std::to_string(frame);
}

TEST(ALossOfPower, AtAnyMomentOfPlayLeavesAStateThatWasCommitted) {
    constexpr int kRuns = 16;
    constexpr int kSessions = 3;
    constexpr int kFramesEach = 60;
    struct Shared {
        std::atomic<int> durable;  ///< The last frame of a session that ended, which it has synced.
        std::atomic<std::int64_t> steps;
    };
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Shared& shared = *new (memory) Shared{};

    const test::TemporaryFolder folder;
    const auto commit = [](engine::Preferences& preferences, int frame) {
        preferences.SetInt("frame", frame);
        preferences.SetString("proof", ProofOf(frame));
        preferences.Commit();
    };
    {
        engine::Preferences first(folder.Path());
        commit(first, 0);
    }
    const Files start = Snapshot(folder.Path());
    const auto play = [&] {
        for (int session = 0, frame = 0; session < kSessions; ++session) {
            {
                engine::Preferences preferences(folder.Path());
                for (int count = 0; count < kFramesEach; ++count) commit(preferences, ++frame);
            }
            shared.durable = frame;
        }
    };
    ASSERT_EQ(RunEndingAfter(0, false,
                             [&] {
                                 const test::FaultyDisk disk;
                                 play();
                                 shared.steps = disk.Steps();
                             }),
              EXIT_SUCCESS);

    std::mt19937 random(testing::GTEST_FLAG(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    int foldedInASession = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto step = std::uniform_int_distribution<std::int64_t>(1, shared.steps)(random);
        SCOPED_TRACE(fmt::format("power lost after step {} of {}", step, shared.steps.load()));
        PutBack(folder.Path(), start);
        shared.durable = 0;
        // Another thread folds the log, so a run may take fewer steps than the one that counted them.
        const int status = RunEndingAfter(step, true, play);
        ASSERT_TRUE(status == test::FaultyDisk::kEnded || status == EXIT_SUCCESS) << status;

        const engine::Preferences next(folder.Path());
        const int frame = next.GetInt("frame", -1);
        EXPECT_GE(frame, shared.durable);
        EXPECT_EQ(next.GetString("proof"), ProofOf(frame));
        EXPECT_FALSE(HasDamagedFiles(folder.Path()));
        if (frame > shared.durable && frame % kFramesEach != 0) ++foldedInASession;
    }
    // Commits outlast a loss of power once the log has been folded, not only at the end of a session.
    EXPECT_GT(foldedInASession, 0);
    munmap(memory, sizeof(Shared));
}

}  // namespace
