/*
 * Checks two promises of the SDK's Centralizer: it keeps running when the framework's service of
 * the same name is destroyed, and an action may remove itself and add another while it runs.
 */
#include "sdk/startup/centralizer.h"

#include <gtest/gtest.h>

#include "foundation/scheduling/centralizer.h"
#include "support/test_engine.h"

namespace {

using VantorSDK::Centralizer;

TEST(SdkCentralizer, SharesNothingWithTheFrameworksService) {
    test::TestEngine game;
    int runs = 0;
    const int key = Centralizer::Add_Update(Centralizer::Instance(), [&] { ++runs; });
    // The same key means nothing to the other service, so it has nothing to remove.
    EXPECT_FALSE(TROV::Centralizer::Remove_Update(key));
    engine::DestroyNow(TROV::Centralizer::Init().Owner());
    game.Step(3);
    EXPECT_EQ(runs, 4);
}

TEST(SdkCentralizer, ARepeatedActionMayReplaceItself) {
    test::TestEngine game;
    Centralizer& service = Centralizer::Instance();
    std::string runs;
    int key = 0;
    // The key is captured by reference, since it is known only once Add_Update has returned. The
    // action goes on after its own removal and still writes "old".
    const auto replaceItself = [&] {
        Centralizer::Remove_Update(key);
        Centralizer::Add_Update(
            service, [&] { runs += "new "; }, 0.0f, 0.001f);
        runs += "old ";
    };
    key = Centralizer::Add_Update(service, replaceItself, 0.0f, 0.001f);
    game.Step(3);
    EXPECT_EQ(runs, "old new new ");
}

}  // namespace
