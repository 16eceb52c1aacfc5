/*
 * Checks reading and writing whole files: what comes back, what a failed write leaves behind, and
 * the order in which a write reaches the disk, as seen through the disk watch.
 */
#include "engine/storage/files.h"

#include <system_error>

#include "engine/storage/backend/disk_watch.h"
#include "engine/storage/failing_disk.h"
#include "support/test_engine.h"

namespace {

TEST(Files, ReadBackWhatWasLastWritten) {
    const test::TemporaryFolder folder;
    const auto path = folder.Path() / "new folder" / "file";
    // Neither a missing file nor a folder is an error to the reader; both give no value.
    EXPECT_EQ(engine::ReadFile(path), std::nullopt);
    EXPECT_EQ(engine::ReadFile(folder.Path()), std::nullopt);

    for (const std::string& bytes : {std::string(100'000, '\0'), std::string("a\r\nb"), std::string()}) {
        engine::WriteFile(path, bytes);
        EXPECT_EQ(engine::ReadFile(path), bytes);
    }
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const test::TemporaryFolder folder;
    engine::WriteFile(folder.Path() / "file", "old");
    {
        // Four bytes hold "old" but not the 14 of the new text, so the write fails partway.
        const test::FullDisk full(4);
        EXPECT_THROW(engine::WriteFile(folder.Path() / "file", "new and longer"), std::system_error);
    }
    EXPECT_EQ(engine::ReadFile(folder.Path() / "file"), "old");
    // One entry means that no temporary file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Lives outside the test because the watching lambda captures nothing.
std::vector<std::pair<engine::disk::Change, std::string>> steps;

TEST(Files, AWriteIsSyncedBeforeItsRenameAndTheFolderAfterIt) {
    const test::TemporaryFolder folder;
    steps.clear();
    engine::disk::Watch([](engine::disk::Change change, const std::filesystem::path& path) {
        steps.emplace_back(change, path.filename().string());
    });
    engine::WriteFile(folder.Path() / "file", "new");
    engine::disk::Watch(nullptr);
    using enum engine::disk::Change;
    using testing::Pair;
    EXPECT_THAT(steps,
                testing::ElementsAre(Pair(Write, "file.tmp"), Pair(Sync, "file.tmp"), Pair(Rename, "file"),
                                     Pair(Sync, folder.Path().filename().string())));
}

}  // namespace
