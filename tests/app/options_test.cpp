/*
 * Checks how command lines become options, through a Parse helper that supplies the program name.
 * Covered are accepted values, the default data folder taken from the environment, the options
 * that print an answer, and the errors for bad input.
 */
#include "app/options.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Text printed by the parser goes to a throwaway stream unless the test passes its own.
std::optional<app::Options> Parse(std::vector<const char*> arguments, std::ostringstream* out = nullptr) {
    arguments.insert(arguments.begin(), "rattletrap");
    std::ostringstream unread;
    return app::ParseOptions(arguments, out ? *out : unread);
}

TEST(Options, AreAllRead) {
    // Values are given both as a separate argument and after an equals sign. The seed is the
    // largest that 64 bits hold.
    const auto options = Parse({"--data-dir", "my saves", "--size=300x400", "--fullscreen", "--seed",
                                "18446744073709551615", "--verbose", "--dev-keys"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataFolder, "my saves");
    EXPECT_EQ(options->windowSize, glm::ivec2(300, 400));
    EXPECT_EQ(options->seed, UINT64_MAX);
    EXPECT_TRUE(options->fullscreen && options->verbose && options->devKeys);
}

TEST(Options, TheDataFolderFollowsXdgAndThenHome) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parse({})->dataFolder, "/data/rattletrap");
    // A relative XDG path is ignored in favour of HOME, and with HOME gone too there is no folder
    // left to choose.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Parse({})->dataFolder, "/home/ann/.local/share/rattletrap");
    unsetenv("HOME");
    EXPECT_THROW(Parse({}), app::UsageError);
}

TEST(Options, HelpAndVersionAreAnsweredInPlaceOfPlaying) {
    for (const auto& [option, answer] :
         {std::pair("--help", "--dev-keys"), std::pair("--version", "rattletrap ")}) {
        std::ostringstream out;
        // An empty result tells the caller not to start the game.
        EXPECT_FALSE(Parse({option}, &out));
        EXPECT_THAT(out.str(), HasSubstr(answer));
    }
}

TEST(Options, ABadOneIsNamedInOneLine) {
    const std::vector<const char*> cases[] = {
        {"--fast"},
        {"stray"},
        {"--size"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "5x5x5"},
        {"--size", "1x99999"},
        {"--seed", "-1"},
        {"--seed", "1.5"},
        {"--seed", "18446744073709551616"},
        {"--data-dir", ""},
    };
    // The size rows cover a missing value, a missing half, a zero width, a third number and a
    // height that is too large. The last seed is one more than 64 bits hold.
    for (const auto& arguments : cases) {
        const auto namesIt = testing::AllOf(HasSubstr(arguments[0]), testing::Not(HasSubstr("\n")));
        // The call is wrapped in a lambda because ThrowsMessage has to make it itself to catch the
        // exception.
        EXPECT_THAT([&] { Parse(arguments); }, testing::ThrowsMessage<app::UsageError>(namesIt))
            << arguments.back();
    }
}

}  // namespace
