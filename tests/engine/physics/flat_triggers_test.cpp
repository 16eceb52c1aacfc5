/*
 * Moves a disc to set places around a rectangle, in a fresh engine for each case, and checks that
 * depth along z plays no part in whether they meet.
 */
#include "engine/physics/flat_triggers.h"

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

TEST(FlatTriggers, MeetByTheirOutlinesWhateverTheirDepth) {
    // Along x the outlines meet below 1 + 0.5 = 1.5. At (1.45, 1.45) only their bounds would: the
    // corner is 0.64 away, more than the radius.
    const struct {
        glm::vec3 discAt;
        bool meets;
    } cases[] = {
        {{1.4f, 0, 0}, true},
        {{1.4f, 0, 9}, true},
        {{1.6f, 0, 0}, false},
        {{1.45f, 1.45f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("({}, {}, {})", c.discAt.x, c.discAt.y, c.discAt.z));
        test::SteppedEngine game;
        AddRectangleTrigger(CreateObject("Player"), {2, 2});
        SceneObject& coin = CreateObject("Coin", {0, 10, 0});
        AddDiscTrigger(coin, 0.5f);
        const auto& probe = coin.Add<test::PhysicsProbe>();
        game.Step(2);

        coin.GetTransform().SetPosition(c.discAt);
        game.Step(2);
        EXPECT_EQ(probe.entered.size(), c.meets ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine
