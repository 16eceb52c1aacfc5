#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/services/network_status.h"
#include "modules/device/network_reachability_controller.h"
#include "support/test_engine.h"

namespace {

struct SwitchedNetwork final : engine::NetworkStatus {
    bool on = false;

    bool IsReachable() const override { return on; }
};

class Reachability : public testing::Test {
protected:
    engine::EngineSettings WithNetwork() {
        engine::EngineSettings settings;
        settings.services.Provide<engine::NetworkStatus>(network);
        return settings;
    }

    engine::Listener<> Noting(char letter) {
        return [this, letter] { heard += letter; };
    }

    // 2.1 seconds are enough for the controller to notice the switch. The string is emptied on the
    // way out, so each call returns just what was heard since the last one.
    std::string HeardOnSwitching(bool on) {
        network->on = on;
        game.Run(2.1f);
        return std::exchange(heard, {});
    }

    // Members are built in the order they are declared: the status must come first because
    // WithNetwork hands it to the engine, and the controller needs a running engine.
    std::shared_ptr<SwitchedNetwork> network = std::make_shared<SwitchedNetwork>();
    test::TestEngine game{WithNetwork()};
    NetworkReachabilityController& controller =
        engine::CreateObject("Network").Add<NetworkReachabilityController>();
    std::string heard;
};

TEST_F(Reachability, ListenersHearTheFirstChangeOrEveryOne) {
    // The second argument asks for a call at once if the state already holds, which it does not
    // here. The third keeps the listener for every later change; without it the listener is
    // dropped after one call.
    controller.AddNetworkReachableEvent(Noting('1'), true);
    controller.AddNetworkReachableEvent(Noting('e'), false, true);
    // Adds a listener while the listeners are being called. The new one must wait for the next
    // change, so 'n' is missing from "1e" and comes in "en".
    controller.AddNetworkReachableEvent([this] { controller.AddNetworkReachableEvent(Noting('n')); });
    controller.AddNetworkUnreachableEvent(Noting('u'));
    EXPECT_EQ(HeardOnSwitching(false), "");
    EXPECT_EQ(HeardOnSwitching(true), "1e");
    EXPECT_TRUE(controller.IsConnectedWithTheNetwork());
    EXPECT_EQ(HeardOnSwitching(false), "u");
    EXPECT_EQ(HeardOnSwitching(true), "en");
}

TEST_F(Reachability, AnImmediateCallCountsAndADuplicateIsRefused) {
    const engine::Listener<> every = Noting('e');
    // The network is off from the start, so this listener is called at once. That uses up its
    // single call, and it stays silent at the later change.
    controller.AddNetworkUnreachableEvent(Noting('1'), true);
    controller.AddNetworkUnreachableEvent(every, true, true);
    controller.AddNetworkUnreachableEvent(every, true, true);
    // The same listener has now been added three times. That gives two immediate calls and one
    // error, yet one single call when the network next goes away.
    controller.AddNetworkUnreachableEvent(every);
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    EXPECT_EQ(HeardOnSwitching(true), "1ee");
    EXPECT_EQ(HeardOnSwitching(false), "e");
}

TEST_F(Reachability, AHastyRestartReportsNothingTwiceAndAStopEndsThePolling) {
    controller.AddNetworkReachableEvent(Noting('e'), false, true);
    EXPECT_EQ(HeardOnSwitching(true), "e");
    // The last known state must outlive the stop, or the restart would report a network that was
    // there all along as newly found.
    controller.StopNetworkReachabilityStatusController();
    controller.StartNetworkReachabilityStatusController();
    EXPECT_EQ(HeardOnSwitching(true), "");

    controller.StopNetworkReachabilityStatusController();
    // Nobody polls any more, so the network goes unnoticed and the controller keeps its last
    // answer.
    HeardOnSwitching(false);
    EXPECT_TRUE(controller.IsConnectedWithTheNetwork());
}

}  // namespace
