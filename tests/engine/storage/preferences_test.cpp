/*
 * Tests the preferences through restarts, crashes, damage, locks and disks that refuse writes.
 * Most tests set values through `Prefs()`, let a frame or a restart commit them, and then compare
 * what the game sees with what a separate connection finds in the file. The function given to
 * `Restart` runs after the old game has closed its file and before the new one opens it, which is
 * where files are damaged, removed or locked. Errors and warnings are compared exactly, so a retry
 * at each frame that reported again would fail a test.
 */
#include "engine/storage/preferences.h"

#include <climits>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/storage/backend/database.h"
#include "engine/storage/failing_disk.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using engine::Database;
using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

fs::path FileOf(const test::TestEngine& game) {
    return game.DataFolder() / "preferences.db";
}

// Appends to the full name, as SQLite does for its companions: `preferences.db` gives
// `preferences.db-wal`. Joining paths with `/` would name a file inside a folder instead.
fs::path Beside(const fs::path& file, const char* suffix) {
    return file.string() + suffix;
}

/// What another program would find on the disk at this moment.
std::string AskFile(const test::TestEngine& game, const char* sql) {
    return Database(FileOf(game), Database::Access::Existing).Ask(sql);
}

TEST(Preferences, ValuesKeepTheirTypesAcrossARestart) {
    const test::TemporaryFolder folder;
    // The characters `?`, `%` and `#` have a meaning in URI file names, so a path passed on
    // unescaped would open another file.
    test::TestEngine game({.dataFolder = folder.Path() / "what? 100% #1"});
    // The length is given because the text holds a zero byte, at which it would otherwise end:
    // five characters, the zero and three bytes of UTF-8 make 9.
    const std::string awkward("'; --\0车", 9);
    Prefs().SetInt("关卡", INT_MIN);
    Prefs().SetFloat("whole", 2.0f);
    Prefs().SetFloat("tenth", 0.1f);
    Prefs().SetString("digits", "007");
    Prefs().SetString(awkward, awkward);
    Prefs().SetString("", "");
    game.Restart();

    EXPECT_EQ(Prefs().GetInt("关卡"), INT_MIN);
    EXPECT_EQ(Prefs().GetFloat("whole"), 2.0f);
    EXPECT_EQ(Prefs().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs().GetString("digits"), "007");
    EXPECT_EQ(Prefs().GetString(awkward), awkward);
    EXPECT_EQ(Prefs().GetString("", "absent"), "");
    // A value of another type gives the default: the float 2.0 is not read as the integer 2, nor
    // the text "007" as 7.
    EXPECT_EQ(Prefs().GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);
    EXPECT_EQ(AskFile(game, "SELECT typeof(value) FROM preferences WHERE key = '关卡'"), "integer");
    EXPECT_EQ(AskFile(game, "PRAGMA journal_mode"), "wal");
}

TEST(Preferences, DeletionsAreSaved) {
    test::TestEngine game;
    Prefs().SetInt("a", 1);
    Prefs().SetInt("b", 2);
    // Commits both rows, so that the deletion has something on the disk to remove.
    game.Step();
    Prefs().Delete("a");
    game.Restart();
    EXPECT_FALSE(Prefs().Has("a"));
    EXPECT_TRUE(Prefs().Has("b"));

    Prefs().DeleteAll();
    // Set in the same frame as the deletion of everything, and must outlive it.
    Prefs().SetInt("c", 3);
    game.Restart();
    EXPECT_FALSE(Prefs().Has("b"));
    EXPECT_TRUE(Prefs().Has("c"));
}

TEST(Preferences, ValuesThatItCannotHaveWrittenCountAsAbsent) {
    test::TestEngine game;
    Prefs().SetInt("sound", 1);
    game.Restart([&] {
        // Each row would mislead a careless reader: 4294967297 is 2^32 + 1 and would be cut to 1
        // in 32 bits, 1e300 does not fit a float, and SQLite lets a text primary key be null,
        // which could pass for the empty key.
        Database(FileOf(game), Database::Access::Existing)
            .Execute(
                "INSERT INTO preferences VALUES ('big', 4294967297), ('huge', 1e300), ('blob', x'01'),"
                "('null', NULL), (NULL, 1)");
    });
    for (const char* key : {"big", "huge", "blob", "null", ""}) EXPECT_FALSE(Prefs().Has(key)) << key;
    EXPECT_EQ(Prefs().GetInt("sound"), 1);
}

TEST(Preferences, AKilledGameKeepsWhatWasCommittedAndFreesItsFolder) {
    const test::TemporaryFolder folder;
    // Runs in the child process of the death test. The kill skips the destructors, so the log
    // stays on the disk holding 100, while the 0 set after the commit is lost.
    const auto playAndDie = [&] {
        engine::Preferences preferences(folder.Path());
        preferences.SetInt("coins", 100);
        preferences.Commit();
        preferences.SetInt("coins", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    const auto coins = [&] { return engine::Preferences(folder.Path()).GetInt("coins"); };
    const fs::path file = folder.Path() / "preferences.db";
    ASSERT_TRUE(fs::exists(Beside(file, "-wal")));
    const std::string index = engine::ReadFile(Beside(file, "-shm")).value();
    fs::remove(Beside(file, "-shm"));
    // The temporary before the comma lives until the whole expression ends, so `coins()` opens,
    // reads and closes the preferences while the folder is read-only.
    EXPECT_EQ((test::ReadOnlyFolder(folder.Path()), coins()), 100) << "with a log and no index";
    engine::WriteFile(Beside(file, "-shm"), index);
    EXPECT_EQ((test::ReadOnlyFolder(folder.Path()), coins()), 100);
    // With no room at all, the start has to read the log without writing a byte.
    EXPECT_EQ((test::FullDisk(), coins()), 100);
    EXPECT_EQ(coins(), 100);

    {
        // An orderly exit folds the log into the file and removes it, so the last check reads from
        // the database file alone.
        engine::Preferences exiting(folder.Path());
        exiting.SetInt("coins", 101);
        exiting.Commit();
    }
    ASSERT_FALSE(fs::exists(Beside(file, "-wal")));
    EXPECT_EQ((test::FullDisk(), coins()), 101) << "alone";
}

TEST(Preferences, ASecondGameOnTheSameFolderIsRefused) {
    const test::TemporaryFolder folder;
    // Has to stay alive, as it is what holds the folder against the second.
    const engine::Preferences first(folder.Path());
    EXPECT_THAT([&] { engine::Preferences second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST(Preferences, ADamagedFileIsSetAsideForTheCopyFromTheLastGoodStart) {
    // The damage ranges from plain to subtle. SQLite takes an emptied file for a new database, and
    // turning one "coins" into "joins" leaves a well-formed file whose table and key index no
    // longer agree.
    const struct {
        const char* name;
        void (*damage)(std::string&);
    } cases[] = {
        {"overwritten", [](std::string& bytes) { bytes.assign(5000, 'x'); }},
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one key changed", [](std::string& bytes) { bytes[bytes.find("coins")] = 'j'; }},
    };
    test::TestEngine game;
    Prefs().SetInt("coins", 100);
    // This start finds a good file with 100 in it, which becomes the copy that each case below
    // falls back to.
    game.Restart();
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetInt("coins", 200);
        std::string bytes;
        game.Restart([&] {
            bytes = engine::ReadFile(FileOf(game)).value();
            c.damage(bytes);
            engine::WriteFile(FileOf(game), bytes);
        });
        const auto aside = game.DataFolder() / fmt::format("preferences.damaged-{}.db", ++count);
        // The damaged file is kept byte for byte under a numbered name, so a later case does not
        // overwrite an earlier one.
        EXPECT_EQ(engine::ReadFile(aside), bytes);
        // A second start shows that the copy was really put in place: it gives 100, not the lost
        // 200, and adds no warning.
        game.Restart();
        EXPECT_EQ(Prefs().GetInt("coins"), 100);
        EXPECT_EQ(std::ssize(game.Lines(engine::log::Level::Warning)), count);
    }
}

TEST(Preferences, AMissingFileIsReplacedByTheCopyFromTheLastGoodStart) {
    test::TestEngine game;
    Prefs().SetInt("coins", 100);
    game.Restart();
    Prefs().SetInt("coins", 200);
    game.Restart([&] {
        // The log goes too, as it could still hold the 200. Removing a file that does not exist is
        // no error.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Beside(FileOf(game), suffix));
    });
    EXPECT_EQ(Prefs().GetInt("coins"), 100);
    EXPECT_THAT(game.Lines(engine::log::Level::Warning), ElementsAre(HasSubstr("missing")));
    // Asks the file itself, to show that the value was put back on the disk and not just into
    // memory.
    EXPECT_EQ(AskFile(game, "SELECT value FROM preferences WHERE key = 'coins'"), "100");
    game.Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 100);
}

TEST(Preferences, ATableOfAnotherSchemaIsReadAsWrittenAndReplaced) {
    // In the first case a key has several rows and the later one counts: "coins" ends as 100 and
    // not 1, and "level" ends as null, hence absent. The trigger would refuse each insert, and the
    // quotes in the view's name break any statement that does not escape them.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"no primary key",
         "DROP TABLE preferences; CREATE TABLE preferences(key TEXT, value);"
         "INSERT INTO preferences VALUES ('coins', 1), ('level', 2), ('coins', 100), ('level', NULL)"},
        {"a column that may not be null",
         "DROP TABLE preferences; CREATE TABLE preferences(key TEXT PRIMARY KEY, value, since NOT NULL);"
         "INSERT INTO preferences VALUES ('coins', 100, 0)"},
        {"no row ids",
         "DROP TABLE preferences; CREATE TABLE preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES ('coins', 100)"},
        {"a trigger",
         "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        {"a view and another table",
         "CREATE TABLE other(x); CREATE VIEW \"odd \"\"view\"\"\" AS SELECT x FROM other;"
         "CREATE INDEX byValue ON preferences(value)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEngine game;
        Prefs().SetInt("coins", 100);
        game.Restart([&] { Database(FileOf(game), Database::Access::Existing).Execute(c.sql); });
        EXPECT_EQ(Prefs().GetInt("coins"), 100);
        EXPECT_FALSE(Prefs().Has("level"));
        // A single line of schema proves that the triggers, views, indexes and other tables are
        // gone too.
        EXPECT_EQ(
            AskFile(game, "SELECT group_concat(sql, '; ') FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'"),
            "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");

        Prefs().SetInt("coins", 200);
        game.Restart();
        EXPECT_EQ(Prefs().GetInt("coins"), 200);
        // One row shows that the key is unique again, so 200 replaced 100 and was not added beside
        // it.
        EXPECT_EQ(AskFile(game, "SELECT count(*) FROM preferences"), "1");
    }
}

TEST(Preferences, AnotherReaderNeitherStopsTheStartNorTheCommits) {
    test::TestEngine game;
    Prefs().SetInt("coins", 100);
    std::optional<Database> reader;
    game.Restart([&] {
        reader.emplace(FileOf(game), Database::Access::Existing);
        reader->Execute("BEGIN");
        // `BEGIN` alone locks nothing; it is this first read that takes the snapshot, which then
        // stays open across the start and the commit.
        ASSERT_EQ(reader->Ask("SELECT value FROM preferences"), "100");
    });
    EXPECT_EQ(Prefs().GetInt("coins"), 100);
    Prefs().SetInt("coins", 150);
    game.Step();
    EXPECT_EQ(AskFile(game, "SELECT value FROM preferences"), "150");
    reader.reset();
}

TEST(Preferences, ALockThatOutlastsAFewFramesIsWaitedOutAtLaterFramesAndAtTheExit) {
    test::TestEngine game;
    Prefs().SetInt("coins", 100);
    game.Step();
    Database other(FileOf(game), Database::Access::Existing);
    // Takes the write lock at once. Commits by the game now fail, while other connections can
    // still read.
    other.Execute("BEGIN IMMEDIATE");
    Prefs().SetInt("coins", 150);
    game.Run(3.0f);
    // Three seconds of failed frames give one error, not one for each try.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("locked")));
    EXPECT_EQ(AskFile(game, "SELECT value FROM preferences"), "100");
    other.Execute("COMMIT");
    game.Run(1.0f);
    EXPECT_EQ(AskFile(game, "SELECT value FROM preferences"), "150");

    other.Execute("BEGIN IMMEDIATE");
    Prefs().SetInt("coins", 175);
    // `Restart` keeps this thread busy while the exit waits for the lock, so another thread has to
    // release it.
    std::thread lettingGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        other.Execute("COMMIT");
    });
    game.Restart();
    lettingGo.join();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("locked")));
    EXPECT_EQ(Prefs().GetInt("coins"), 175);
}

TEST(Preferences, ADamagedFileWithoutACopyStartsAfresh) {
    test::TestEngine game;
    // No value was saved before the damage, so there is no copy of an earlier good start to fall
    // back to.
    game.Restart([&] { engine::WriteFile(FileOf(game), std::string(5000, 'x')); });
    Prefs().SetInt("coins", 5);
    game.Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 5);
    EXPECT_THAT(game.Lines(engine::log::Level::Warning), ElementsAre(HasSubstr("afresh")));
}

TEST(Preferences, AFullDiskSavesNoneOfAFrameAndAllOfItLater) {
    test::TestEngine game;
    Prefs().SetInt("coins", 100);
    game.Step();
    {
        // The coins alone would fit into 50,000 bytes, the purchase of 100,000 would not. Both
        // belong to one frame, so neither may be saved: a game must not take the coins without
        // giving what they bought.
        const test::FullDisk roomForOnlyTheCoins(50'000);
        Prefs().SetInt("coins", 0);
        Prefs().SetString("purchase", std::string(100'000, 'x'));
        game.Run(2.0f);
    }
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Prefs().GetInt("coins"), 0);
    // The file still has its one old row, although the game already sees 0.
    EXPECT_EQ(AskFile(game, "SELECT group_concat(value) FROM preferences"), "100");

    game.Run(1.0f);
    // The length of "0" is 1, and with the 100,000 of the purchase that makes 100001: both values
    // arrived.
    EXPECT_EQ(AskFile(game, "SELECT sum(length(value)) FROM preferences"), "100001");
}

TEST(Preferences, AReadOnlyFolderIsReadAndIsSavedToAtExitOnceItCanBe) {
    test::TestEngine game;
    Prefs().SetInt("coins", 100);
    // Optional, so that the folder can be made writable again in the middle of the test.
    std::optional<test::ReadOnlyFolder> readOnly;
    game.Restart([&] { readOnly.emplace(game.DataFolder()); });
    EXPECT_EQ(Prefs().GetInt("coins"), 100);
    Prefs().SetInt("coins", 50);
    game.Run(2.0f);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));

    // No frame runs between this and the restart, so the saving is left to the exit.
    readOnly.reset();
    game.Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 50);
}

TEST(Preferences, ALongSessionFoldsItsLogIntoTheFile) {
    test::TestEngine game;
    Prefs().SetInt("coins", 0);
    game.Step();
    const auto sizeAtFirst = fs::file_size(FileOf(game));
    // The log is folded by another thread, which a busy machine may hold up: play on until it has been.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Commits go to the log and leave the file's size as it is, so a changed size shows that the
    // log was folded in.
    for (int coins = 1; fs::file_size(FileOf(game)) == sizeAtFirst; ++coins) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "after " << coins << " commits";
        Prefs().SetInt("coins", coins);
        game.Step();
        if (coins > 1000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace
