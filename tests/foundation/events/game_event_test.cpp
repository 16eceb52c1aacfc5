/*
 * Checks the order and membership rules of a GameEvent when listeners join, leave or are
 * destroyed, even in the middle of a raise.
 */
#include "foundation/events/game_event.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_responder.h"
#include "support/test_engine.h"

namespace {

TEST(GameEvent, CallsEachListenerOnceFromLastToFirstSkippingThoseThatLeft) {
    test::TestEngine game;
    const auto channel = std::make_shared<GameEvent>("Started");
    std::string ran;
    engine::Refs<GenericGameEventResponder> responders;
    for (const char letter : std::string("ABCD")) {
        responders.emplace_back(
            engine::CreateObject("Listener").Add<GenericGameEventResponder>([&](auto& responder) {
                responder._gameEvent = channel;
                responder._onGameEventInvoked.Bind([&ran, letter] { ran += letter; });
            }));
    }
    // Responder A is already registered, so this second callback is not taken and no exclamation
    // mark appears in the result.
    channel->RegisterEvent(responders[0], [&] { ran += '!'; });
    channel->Raise();
    EXPECT_EQ(std::exchange(ran, {}), "DCBA");

    // In the second raise D runs this first: C is gone, and A, having left and rejoined, is passed
    // over for that round. Rejoining put A at the end of the list, so the third raise starts with
    // it and gives ADB.
    responders[3]->_onGameEventInvoked.Add([&] {
        engine::DestroyNow(responders[2]);
        responders[0]->SetEnabled(false);
        responders[0]->SetEnabled(true);
    });
    channel->Raise();
    EXPECT_EQ(std::exchange(ran, {}), "DB");
    channel->Raise();
    EXPECT_EQ(ran, "ADB");
    EXPECT_EQ(game.CountLogged("GameEvent : Started"), 3);
}

TEST(GameEvent, ForgetsAListenerDestroyedWithoutUnregistering) {
    test::TestEngine game;
    GameEvent channel("Started");
    auto& object = engine::CreateObject("Listener");
    // The responder's own _gameEvent is not set, so its destruction cannot unregister it from this
    // channel; Raise itself has to pass over the dead entry.
    channel.RegisterEvent(object.Add<GenericGameEventResponder>(), [] { ADD_FAILURE(); });
    engine::DestroyNow(object);
    channel.Raise();
}

}  // namespace
