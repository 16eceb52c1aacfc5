/*
 * Records the touch events of one short gesture as text and compares their exact order.
 */
#include "modules/input/input_system.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

TEST(InputSystem, ReportsAPressAndDragsOnlyWhenItMoves) {
    test::TestEngine game;
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // Captures what by value, because the listener outlives the call to note that made it.
        return [&heard, what](glm::vec3 at, int) { heard.push_back(fmt::format("{} {}", what, at.x)); };
    };
    InputSystem::Instance().OnTouchDownEvent.Add(note("down"));
    InputSystem::Instance().OnTouchEvent.Add(note("held"));
    InputSystem::Instance().OnDragEvent.Add(note("drag"));
    InputSystem::Instance().OnTouchUpEvent.Add(note("up"));

    // Press plays a frame of its own, hence "down" and the first "held". A drag reports the
    // distance moved, 1, and comes before the "held" of its frame; the release frame has no
    // "held".
    game.Press({100, 100});
    game.Step();
    game.MoveTo({101, 100});
    game.Release();
    EXPECT_THAT(heard,
                testing::ElementsAre("down 100", "held 100", "held 100", "drag 1", "held 101", "up 101"));
    EXPECT_EQ(engine::FindAll<InputSystem>().size(), 1u);
}
