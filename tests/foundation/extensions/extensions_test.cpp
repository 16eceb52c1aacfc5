/*
 * Exercises the movement, search, ray, canvas and loop helpers on one small scene. The fixture
 * supplies an engine, an object, its transform and a component to run routines on. Routines
 * started on that runner advance as game.Run or game.Step passes frames, so a test starts them,
 * lets time pass and then looks at the transform or the collected values.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/extensions/iteration_extender.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/space_extender.h"
#include "foundation/extensions/transform_extender.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/helpers/handy.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

class Extensions : public testing::Test {
protected:
    // Has to come first: members are initialised in order of declaration, and the object below is
    // created in this engine.
    test::TestEngine game;
    engine::SceneObject& object = engine::CreateObject("Object");
    engine::Component& runner = object.Add<engine::Component>();
    engine::Transform& transform = object.GetTransform();
};

TEST_F(Extensions, MovementRoutinesEndExactlyOnTheirGoals) {
    // Starts at -1 so that the 0 checked at the end can only have come from the callback.
    float speed = -1.0f;
    runner.StartRoutine(TransformExtender::MoveToPoint(transform, {3, 0, 4}, 5.0f, 0.0f, 9.0f, -1.0f, {},
                                                       [&](float now) { speed = now; }));
    runner.StartRoutine(TransformExtender::RotateTowards(transform, {100, 0, 0}, 1.0f));
    game.Run(0.5f);
    // The goal is 5 away, as 3 and 4 are the sides of a right triangle, so half a second at speed
    // 5 covers 2.5. The turn from forward to the x axis is 90 degrees and is half done at 45.
    EXPECT_NEAR(glm::length(transform.Position()), 2.5f, 0.1f);
    EXPECT_NEAR(transform.Euler().y, 45.0f, 1.0f);
    game.Run(0.6f);
    EXPECT_EQ(transform.Position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(speed, 0.0f);

    auto& hand = engine::CreateObject("Hand", {0, 9, 0}).GetTransform();
    runner.StartRoutine(TransformExtender::GetCustomGrabbed(transform, hand, 0.2f, 1.0f, 2.0f, {1, 0, 0}));
    game.Run(0.3f);
    // The hand's place (0, 9, 0) plus the offset (1, 0, 0).
    EXPECT_EQ(transform.Position(), glm::vec3(1, 9, 0));
    EXPECT_NEAR(transform.LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(Extensions, DelayedActivationWaitsInRealTime) {
    // At scale 0 game time stands still, so a delay counted in it would never end.
    engine::time::SetScale(0.0f);
    TransformExtensions::DeactivateDelayed(transform, 0.2f);
    game.Run(0.1f);
    EXPECT_TRUE(object.IsActive());
    game.Run(0.2f);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Extensions, ARangePastTheEndThrowsAfterDestroyingWhatItCovers) {
    const engine::Refs<engine::SceneObject> objects{object.AddChild("A"), object.AddChild("B")};
    // The range reaches index 2, past the two elements. B at index 1 is dealt with before the
    // exception, and A lies outside the range.
    EXPECT_THROW(SceneObjectExtensions::DestroyRange(objects, 1, 2), std::out_of_range);
    game.Step();
    EXPECT_TRUE(objects[0]);
    EXPECT_FALSE(objects[1]);
}

TEST_F(Extensions, SearchesGoDepthFirstAndRaysClimbFromTheCollider) {
    auto& branch = object.AddChild("Branch");
    auto& last = object.AddChild("Last").Add<engine::Component>();
    auto& box = branch.AddChild("Box").Add<engine::BoxCollider>();
    // Box comes ahead of Last although it is a level deeper, and the object's own runner is not in
    // the list.
    EXPECT_THAT(Handy::GetAllOfType<engine::Component>(transform),
                ElementsAre(engine::Ref<engine::Component>(box), engine::Ref(last)));

    const engine::Ref marker = object.Add<engine::CanvasScaler>();
    const auto& eye = engine::CreateObject("Eye", {0, 0, -5}).GetTransform();
    // The ray meets the box collider, and the scaler is found two parents up, on the root object.
    EXPECT_EQ(RayCastExtender::DoesForwardRayHit<engine::CanvasScaler>(eye, engine::LayerMask::All()),
              marker);
    EXPECT_FALSE(
        RayCastExtender::IsMousePressedAndHittingType<engine::CanvasScaler>(eye, engine::LayerMask::All()));
}

TEST_F(Extensions, CanvasConversionsNeedARecordedCanvas) {
    // StandardizeCanvasForSpaceTransformation has to run first; until then a conversion throws.
    EXPECT_THROW(SpaceExtender::ConvertUISpaceToMouseSpace({}), std::logic_error);
    auto& scaler = object.Add<engine::CanvasScaler>();
    scaler.referenceResolution.y = 960.0f;
    SpaceExtender::StandardizeCanvasForSpaceTransformation(scaler);
    EXPECT_EQ(SpaceExtender::ConvertMouseSpaceToUISpace(glm::vec2(640, 960)), glm::vec2(50, 0));
    EXPECT_EQ(SpaceExtender::ConvertUISpaceToMouseSpace({50, 0}), glm::vec2(640, 960));
}

engine::Routine NoteLater(std::vector<int>* seen, int number) {
    // The vector behind the pointer must outlive the routine, since the number is added a frame
    // after the start.
    co_await engine::NextFrame();
    seen->push_back(number);
}

TEST_F(Extensions, LoopsIncludeBothEndsInEitherDirection) {
    std::vector<int> seen;
    IterationExtender::Iter([&](int i) { seen.push_back(i); }, 9, 8);
    runner.StartRoutine(IterationExtender::Iter([&](int i) { return NoteLater(&seen, i); }, 0, 2));
    game.Step(2);
    IterationExtender::ExecutePerElement(seen, [](int& i) { ++i; });
    // The first loop gives 9 and 8. Each inner routine takes a frame and the next one waits for
    // it, so two steps add 0 and 1 while 2 is still to come. Adding one to each element gives 10,
    // 9, 1, 2.
    EXPECT_THAT(seen, ElementsAre(10, 9, 1, 2));
}

}  // namespace
