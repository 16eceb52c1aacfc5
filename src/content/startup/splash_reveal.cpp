#include "content/startup/splash_reveal.h"

#include "content/garage/part_templates.h"
#include "content/startup/house_ad_look.h"
#include "content/startup/splash_tableau.h"
#include "content/ui/widgets.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace content {
namespace {

constexpr int kSkyRows = 256;
constexpr int kMediumWheel = 1;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

std::shared_ptr<engine::Texture> PaintSky(const engine::Camera& camera,
                                          const engine::AtmosphereSettings& air) {
    // As the sky's shader has it: the height of a pixel over the horizon in slopes, taken along the middle of
    // the screen, and so for a camera that does not roll.
    const glm::quat turn = camera.GetTransform().Rotation();
    const float rise = (turn * engine::kUp).y * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float ahead = (turn * engine::kForward).y;

    auto sky = std::make_shared<engine::Texture>(1, kSkyRows);
    for (int row = 0; row < kSkyRows; ++row) {
        const float across = (2.0f * float(row) + 1.0f) / float(kSkyRows) - 1.0f;
        const float height =
            engine::Clamp01((ahead + rise * across) / std::max(air.gradientHeight, engine::kTinyLength));
        sky->SetPixel(0, row,
                      engine::Lerp(air.horizon, air.zenith, height * (2.0f - height)).WithAlpha(1.0f));
    }
    return sky;
}

void SplashReveal::OnFirstFrame() {
    StartRoutine(Reveal());
}

engine::Routine SplashReveal::Reveal() {
    co_await engine::NextFrame();
    for (const engine::Ref<engine::Transform>& part : AddSplashTableau().GetTransform().Children()) {
        part->Owner().SetActive(false);
        stages.emplace_back(part->Owner());
    }
    if (camera) camera->SetEnabled(true);
    for (const engine::Ref<engine::SceneObject>& stage : stages) {
        co_await engine::NextFrame();
        if (stage) stage->SetActive(true);
    }
    // With the last part, which has the least to compile.
    for (const engine::Ref<engine::SceneObject>& object : rehearsals) {
        if (object) object->SetActive(true);
    }
    // Waits out the last of those frames, whose length would make the fade jump.
    co_await engine::NextFrame();
    for (const engine::Ref<engine::SceneObject>& object : rehearsals) {
        if (object) object->SetActive(false);
    }
    for (float shown = 0.0f; sky && shown < 1.0f; shown += engine::time::UnscaledDelta() / kFadeSeconds) {
        sky->color.a = 1.0f - shown * shown * (3.0f - 2.0f * shown);
        co_await engine::NextFrame();
    }
    if (sky) sky->Owner().SetActive(false);
}

SplashReveal& AddSplashReveal(engine::SceneObject& screen, engine::Camera& camera) {
    // The picture of a part, as on the build screen's shop cards, is drawn through a pipeline of its own.
    engine::SceneObject& picture =
        AddImage(screen, "Part picture", PictureOf(PartType::Wheel, kMediumWheel), {{0, 0}, {{320, 240}}})
            .Owner();
    // Made only when drawn, so that the first frame need not wait for the vehicle that it shows.
    const auto adVehicle =
        std::make_shared<engine::Sprite>(glm::vec2(640, 480), [] { return AdVehiclePicture(); });
    engine::SceneObject& adPicture =
        AddImage(screen, "Advertised vehicle", adVehicle, {{0, 0}, {{320, 240}}}).Owner();
    const engine::Ref air = engine::FindFirst<engine::Atmosphere>();
    engine::Image& sky = AddGroup(screen, "Sky").Add<engine::Image>();
    sky.sprite =
        std::make_shared<engine::Sprite>(PaintSky(camera, air ? *air : engine::AtmosphereSettings{}));

    camera.SetEnabled(false);
    picture.SetActive(false);
    adPicture.SetActive(false);
    SplashReveal& reveal = screen.Add<SplashReveal>();
    reveal.camera = camera;
    reveal.rehearsals.emplace_back(picture);
    reveal.rehearsals.emplace_back(adPicture);
    reveal.sky = sky;
    return reveal;
}

}  // namespace content
