/*
 * Counts the callbacks of ray-casting pickers while a test engine plays touches and frames. The
 * fixture sets up a camera, one box to hit and the touch controller. AddPicker adds a started
 * picker and clicks once, so that later frames have a last touch to cast through.
 */
#include "modules/touch/raycast_event.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "scenes/render_scenes.h"
#include "support/test_engine.h"

namespace {

class Picker final : public RaycastEventFromCamera {
public:
    using RaycastEventFromCamera::IsTouchingTheScreen;

    int hits = 0;
    int starts = 0;
    int ends = 0;

private:
    void OnRaycastHit(const engine::RayHit&) override { ++hits; }
    void OnRaycastingStart() override { ++starts; }
    void OnRaycastingEnd() override { ++ends; }
};

class RaycastEvents : public testing::Test {
protected:
    RaycastEvents() {
        BatchedUpdate::CreateSingletonReference();
        test::AddCamera({0, 0, -5}, {});
        engine::CreateObject("Target").Add<engine::BoxCollider>();
        touches.DisableTouchController(false);
    }

    /// Started, and aimed at the target.
    Picker& AddPicker(float frequency) {
        auto& picker = engine::CreateObject("Picker").Add<Picker>([&](Picker& settings) {
            settings._rayCastFrequency = frequency;
            settings._rayCastingLayer = engine::LayerMask::All();
            settings._maxDistanceForRay = 10.0f;
        });
        picker.StartRayCasting();
        game.Click({540, 960});
        picker.hits = 0;
        return picker;
    }

    // Declared before `touches`, whose initializer needs a running engine to create its object in.
    test::TestEngine game;
    GlobalTouchController& touches = engine::CreateObject("Touches").Add<GlobalTouchController>();
};

TEST_F(RaycastEvents, CastAtTheirFrequencyThroughTheLastTouch) {
    const struct {
        float frequency;
        int hits;
    } cases[] = {{2, 120}, {0.5f, 4}, {-1, 2}};
    // Over the same 120 frames, 2 gives 120 hits, 0.5 gives 4 and -1 gives 2. Pickers of earlier
    // cases stay in the scene, but each keeps its own count.
    for (const auto& c : cases) {
        const Picker& picker = AddPicker(c.frequency);
        game.Step(120);
        EXPECT_EQ(picker.hits, c.hits) << c.frequency;
    }
}

TEST_F(RaycastEvents, ReactOnceAndOnlyWhileEnabledStartedAndOnTheRightLayers) {
    Picker& picker = AddPicker(1);
    picker.ChangeLayerMask({});
    game.Step(3);
    picker.ResetLayerMask();
    picker.SetEnabled(false);
    EXPECT_FALSE(touches.OnTouch.HasListeners());
    game.Step(3);
    picker.SetEnabled(true);
    game.Press({540, 960});
    EXPECT_TRUE(picker.IsTouchingTheScreen());

    picker.StopRaycasting();
    game.Step(3);
    // The one hit belongs to the press. The empty mask, the disabled picker and the stopped one
    // each had three frames to add another.
    EXPECT_EQ(std::tuple(picker.starts, picker.hits, picker.ends), std::tuple(1, 1, 1));
    EXPECT_FALSE(touches.IsEnabled());

    picker.StartRayCasting();
    // Destroyed while started, the picker must still leave no handler behind.
    engine::DestroyNow(picker.Owner());
    game.Step();
    EXPECT_TRUE(BatchedUpdate::Instance->BatchUpdateHandlerTracker().empty());
}

}  // namespace
