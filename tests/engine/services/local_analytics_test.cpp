/*
 * Checks the journal file that local analytics keeps in the engine's data folder, and how the
 * local social service initialises. Each test starts its own engine first, since that provides the
 * folder and the frames.
 */
#include "engine/services/local_analytics.h"

#include <fstream>

#include <gmock/gmock.h>

#include "support/journal.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

TEST(LocalAnalytics, WritesOneLineForEachEventWhateverItsName) {
    test::TestEngine game;
    engine::LocalAnalytics analytics;
    analytics.SendProgression(engine::ProgressionStatus::Fail, "level_002");
    analytics.SendDesign("Purchase:Wheel:大\"轮\"\n:3", 3.0f);
    // The byte FF cannot occur in UTF-8, so it comes back as the replacement character U+FFFD;
    // without a value no equals sign is written.
    analytics.SendDesign("broken \xFF", std::nullopt);

    EXPECT_THAT(test::ReadJournal("progression"), ElementsAre("level_002 fail"));
    EXPECT_THAT(test::ReadJournal("design"), ElementsAre("Purchase:Wheel:大\"轮\"\n:3 = 3", "broken \uFFFD"));
}

TEST(LocalAnalytics, StartsANewJournalWhenTheOldOneIsFull) {
    test::TestEngine game;
    // Five bytes below the limit, less than the next line needs, so the whole file moves to the
    // old name and a new one begins.
    std::ofstream(game.DataFolder() / engine::kJournalName) << std::string(engine::kJournalLimit - 5, '\n');
    engine::LocalAnalytics().SendDesign("first", std::nullopt);

    EXPECT_THAT(test::ReadJournal("design"), ElementsAre("first"));
    EXPECT_EQ(file_size(game.DataFolder() / engine::kOldJournalName), engine::kJournalLimit - 5);
}

TEST(LocalAnalytics, AJournalThatCannotBeWrittenCostsOneWarning) {
    test::TestEngine game;
    // A directory of that name makes opening the journal for writing fail.
    create_directory(game.DataFolder() / engine::kJournalName);
    engine::LocalAnalytics().SendDesign("lost", std::nullopt);
    engine::LocalSocial().ActivateApp();

    EXPECT_THAT(game.Lines(engine::log::Level::Warning), testing::SizeIs(1));
}

TEST(LocalSocial, InitialisesOnALaterFrameOfEveryRun) {
    test::TestEngine game;
    engine::LocalSocial social;
    int answers = 0;
    social.Initialize([&] { ++answers; });
    EXPECT_FALSE(social.IsInitialized());

    game.Step(2);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(answers, 1);

    // Restart resets the service although the object itself lives on.
    game.Restart();
    EXPECT_FALSE(social.IsInitialized());
}

}  // namespace
