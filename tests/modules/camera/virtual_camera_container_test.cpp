/*
 * Checks how a container ranks virtual cameras by priority, switches between them and shakes the
 * active one. The project installs the container through a start hook, so it exists before a test
 * adds its first camera, and it outlives the scene reload in the first test. A camera joins the
 * container when its behaviour component is added. The container expresses its choice by rewriting
 * priorities, and the camera director picks the live camera from these.
 */
#include "modules/camera/virtual_camera_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/startup/start_templates.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene.h"
#include "modules/camera/hard_look_at_camera.h"
#include "support/test_engine.h"

namespace {

using engine::BlendStyle;
using engine::VirtualCamera;
using testing::ElementsAre;

engine::Project ProjectWithContainer() {
    engine::Project project;
    project.startHooks = {&VirtualCameraContainer::OnGameStart};
    project.resources.emplace(VirtualCameraContainer::kTemplateName,
                              content::VirtualCameraContainerTemplate());
    project.buildList = {{"Stage", [] {
                              engine::SceneObject& camera = engine::CreateObject("Camera");
                              camera.Add<engine::Camera>();
                              camera.Add<engine::CameraDirector>();
                          }}};
    return project;
}

class VirtualCameras : public testing::Test {
protected:
    static VirtualCamera& AddCamera(int priority) {
        auto& camera = engine::CreateObject("View").Add<VirtualCamera>();
        // Set before the behaviour is added, because that registers the camera and may raise this
        // value at once.
        camera.priority = priority;
        camera.Owner().Add<VirtualCameraBehaviour>();
        return camera;
    }

    test::TestEngine game{ProjectWithContainer()};
    // Taken after the game has started, as the start hook is what creates the instance.
    VirtualCameraContainer& container = *VirtualCameraContainer::Instance;
};

TEST_F(VirtualCameras, TheFirstOfASceneLeadsUntilAnotherOutranksIt) {
    VirtualCamera& first = AddCamera(10);
    VirtualCamera& second = AddCamera(5);
    // The first camera of a scene gets 1000 on top of its own 10. The second keeps its 5.
    EXPECT_THAT((std::array{first.priority, second.priority}), ElementsAre(1010, 5));
    EXPECT_EQ(&*container.ActiveVirtualCamera(), &first);
    // A camera that is already listed and an empty reference are both refused.
    EXPECT_FALSE(container.AddVirtualCamera(first));
    EXPECT_FALSE(container.AddVirtualCamera({}));

    second.Owner().SetActive(false);
    // Deactivating the owner has already taken the camera out, so there is nothing left to remove.
    EXPECT_FALSE(container.RemoveVirtualCamera(second));

    engine::scenes::Load(0);
    // The load takes effect during this step. Afterwards the list is empty again, and even a
    // camera of priority 0 leads as the first of its scene.
    game.Step();
    EXPECT_FALSE(container.IsValidIndex(0));
    VirtualCamera& next = AddCamera(0);
    EXPECT_EQ(&*container.ActiveVirtualCamera(), &next);
}

TEST_F(VirtualCameras, SwitchingShowsTheChosenCameraAndABadIndexChangesNothing) {
    const std::array cameras{&AddCamera(10), &AddCamera(10), &AddCamera(10)};
    cameras[1]->Owner().Get<VirtualCameraBehaviour>()->ActiveCamera(0.4f);
    // Three cameras have the indices 0 to 2, so 3 is rejected with an error. Had it been accepted,
    // the blend time checked at the end would be 0 and not 0.4.
    container.SwitchCamera(3, BlendStyle::Cut, 0.0f);
    game.Step();

    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("Invalid Virtual Camera Index = 3. NumberOfVirtualCamera = 3"));
    // The cameras not chosen fall back to their index, 0 and 2, which discards their former 10.
    // The chosen one rises to 1003 and outranks both.
    EXPECT_THAT((std::array{cameras[0]->priority, cameras[1]->priority, cameras[2]->priority}),
                ElementsAre(0, 1003, 2));
    const auto director = engine::FindFirst<engine::CameraDirector>();
    EXPECT_EQ(&*director->LiveCamera(), cameras[1]);
    EXPECT_EQ(director->defaultBlend.seconds, 0.4f);
}

TEST_F(VirtualCameras, ASecondShakeEndsTheFirstAndLastsItsOwnTime) {
    container.ScreenShake(1.0f, 1.0f);  // With no camera there is nothing to shake.
    VirtualCamera& first = AddCamera(10);
    VirtualCamera& second = AddCamera(5);
    // Shakes the leading camera with amplitude 2 for one second, so its own end would come at 1.0.
    container.ScreenShake(2.0f, 1.0f);
    game.Run(0.5f);
    EXPECT_EQ(first.noiseAmplitude, 2.0f);

    container.SwitchCamera(second, BlendStyle::Cut, 0.0f);
    container.ScreenShake(3.0f, 1.0f);
    // At 1.4 seconds the first shake's end has passed. The second, started at 0.5, must still be
    // at full strength, and it ends at 1.5, before the last check at 1.6.
    game.Run(0.9f);
    EXPECT_EQ(first.noiseAmplitude, 0.0f);
    EXPECT_EQ(second.noiseAmplitude, 3.0f);
    game.Run(0.2f);
    EXPECT_EQ(second.noiseAmplitude, 0.0f);
}

TEST_F(VirtualCameras, ABillboardTurnsWithTheMainCamera) {
    const auto& billboard = engine::CreateObject("Billboard").Add<HardLookAtCamera>();
    engine::Camera::Main()->GetTransform().SetEuler({20.0f, 70.0f, 0.0f});
    game.Step();
    // Comparing the angle between rotations avoids trouble with different Euler angles for the
    // same direction.
    EXPECT_LT(engine::Angle(billboard.GetTransform().Rotation(), engine::FromEuler(20.0f, 70.0f, 0.0f)),
              0.1f);
}

}  // namespace
