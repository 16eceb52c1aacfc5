/*
 * Checks how events treat their listeners when these are removed, destroyed or throw, and how
 * references behave once their target is gone. Scribe's methods append letters to a shared page,
 * so the page records which listeners ran and in what order.
 */
#include "engine/core/event.h"

#include <unordered_set>

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace {

struct Scribe : engine::Referable {
    explicit Scribe(std::string& page) : page(page) {}
    void WriteA() { page += 'a'; }
    void WriteB() const { page += 'b'; }
    std::string& page;
};

TEST(Event, RemovesTheLastListenerOfTheSameOwnerAndMethod) {
    std::string page;
    Scribe first(page), second(page);
    engine::Event<> event;
    event.Add(&first, &Scribe::WriteA);
    event.Add(&first, &Scribe::WriteB);
    event.Add(&first, &Scribe::WriteA);
    EXPECT_FALSE(event.Remove(&second, &Scribe::WriteA));
    // Of the two matching entries the later one goes, which leaves "ab"; removing the earlier one
    // would leave "ba".
    EXPECT_TRUE(event.Remove(&first, &Scribe::WriteA));
    event.Raise();
    EXPECT_EQ(page, "ab");
}

TEST(Event, RaiseSurvivesWhateverItsListenersDo) {
    test::TestEngine game;
    std::string page;
    auto mortal = std::make_unique<Scribe>(page);
    auto event = std::make_unique<engine::Event<>>();
    engine::Listener<> removed;
    // The first listener does its worst while the event is being raised. One removed or whose
    // owner has died must be skipped, one added now must wait, and those still due must run even
    // though the event object is gone and an exception was thrown. The exception ends up as a
    // single logged error.
    event->Add([&] {
        event->Remove(removed);
        event->Add([&] { page += "added "; });
        mortal.reset();
        event.reset();
        throw std::runtime_error("broken");
    });
    removed = event->Add([&] { page += "removed "; });
    event->Add(mortal.get(), &Scribe::WriteA);
    event->Add([&] { page += "last"; });
    event->Raise();
    EXPECT_EQ(page, "last");
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1));
}

TEST(Event, ClearingABindableEventKeepsWhatTheSceneBound) {
    int sum = 0;
    engine::BindableEvent<int> event;
    event.Bind([&](int value) { sum += value; });
    event.Add([&](int value) { sum += 100 * value; });
    event.Clear();
    event.Raise(2);
    EXPECT_EQ(sum, 2);
}

TEST(Ref, KeepsItsIdentityWhenItsSlotIsReused) {
    std::string page;
    auto target = std::make_unique<Scribe>(page);
    const engine::Ref old = *target;
    const std::unordered_set set{old};
    target.reset();
    target = std::make_unique<Scribe>(page);
    EXPECT_FALSE(old);
    // Hash and equality must not depend on the target being alive, or a dead reference could no
    // longer be found in its set.
    EXPECT_TRUE(set.contains(old));
    EXPECT_FALSE(set.contains(*target));
}

}  // namespace
