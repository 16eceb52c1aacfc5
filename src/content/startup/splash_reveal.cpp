#include "content/startup/splash_reveal.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace content {
namespace {

constexpr int kSkyRows = 256;
constexpr float kFadeSeconds = 0.4f;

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
    if (camera) camera->SetEnabled(true);
    // The frame that compiles the tableau's drawing is long, and would make the fade jump.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    for (float shown = 0.0f; sky && shown < 1.0f; shown += engine::time::UnscaledDelta() / kFadeSeconds) {
        sky->color.a = 1.0f - shown * shown * (3.0f - 2.0f * shown);
        co_await engine::NextFrame();
    }
    if (sky) sky->Owner().SetActive(false);
}

}  // namespace content
