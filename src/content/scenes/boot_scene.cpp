/*
 * Builds the boot scene: daylight, a camera, a splash canvas with title, slogan and progress bar,
 * the boot script and the soundtrack. The camera is made first because AddSplashScreen hands it to
 * the splash reveal.
 */
#include "content/scenes/boot_scene.h"

#include "content/levels/landscape.h"
#include "content/music/soundtrack.h"
#include "content/startup/splash_reveal.h"
#include "content/startup/title.h"
#include "engine/camera/camera.h"
#include "game/flow/boot_script.h"
#include "sdk/startup/vantor_splash.h"

namespace content {
namespace {

engine::Camera& AddCamera() {
    engine::SceneObject& object = engine::CreateObject("Camera", {4.7f, 4.1f, 8.6f});
    object.GetTransform().LookAt({-0.1f, 2.35f, 0.0f});
    engine::Camera& camera = object.Add<engine::Camera>();
    camera.fieldOfView = 54.0f;
    return camera;
}

void AddSplashScreen(engine::Camera& camera) {
    engine::SceneObject& screen = CreateCanvas("Splash").Owner();
    AddSplashReveal(screen, camera);

    AddTitle(screen, {0, 830}, 1200);
    auto& ribbon = AddPill(screen, "Slogan", {{0, 630}, {{780, 120}}}).Owner();
    AddLabel(ribbon, kSlogan, {{0, 2}, {{700, 110}}}, {.size = 64});

    // The bar starts empty, and its fill is handed to VantorSplash below as the progress image.
    // Without that last step the splash component would have no bar to work on.
    const BarParts bar = AddBar(screen, "Progress", {{20, -930}, {{940, 96}}}, theme::kTrim, Icon::Wheel);
    bar.fill.fillAmount = 0.0f;
    AddLabel(screen, "加载中…", {{0, -1055}, {{600, 90}}});
    screen.Add<VantorSDK::VantorSplash>().progressImage = bar.fill;
}

}  // namespace

void BuildBootScene() {
    AddDaylight(Landscape::Meadow);
    engine::Camera& camera = AddCamera();
    AddSplashScreen(camera);
    engine::CreateObject("Boot").Add<BootScript>();
    AddSoundtrack();
}

}  // namespace content
