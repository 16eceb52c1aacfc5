/*
 * Defines the templates for the game manager, the SDK and the virtual camera container, each a
 * name taken from the class it serves and a function that fills the root. The game manager gets
 * its levels from the build list, so that list decides how many there are. The SDK's root carries
 * the main component, and its modules sit on children below it, added in an order that matters.
 * The ads and consent modules are in turn given templates of their own for the interface they
 * need.
 */
#include "content/startup/start_templates.h"

#include "content/scenes/boot_scene.h"
#include "content/scenes/level_scene.h"
#include "content/startup/sdk_dialogs.h"
#include "content/ui/widgets.h"
#include "engine/scene/scene.h"
#include "foundation/progress/level_loader.h"
#include "modules/camera/virtual_camera_container.h"
#include "modules/lifecycle/currency_data_manager.h"
#include "modules/lifecycle/game_manager.h"
#include "modules/lifecycle/level_data_manager.h"
#include "sdk/ab/ab_man.h"
#include "sdk/ads/max_man.h"
#include "sdk/analytics/analytics_assistant.h"
#include "sdk/analytics/face_book_man.h"
#include "sdk/analytics/game_analytics_man.h"
#include "sdk/analytics/idle_modules.h"
#include "sdk/consent/gdpr_man.h"
#include "sdk/startup/vantor.h"

namespace content {
namespace {

std::shared_ptr<LevelDataManager> MakeLevelData() {
    auto data = std::make_shared<GameDataManager>();
    data->_cashIcon = sprites::Of(Icon::Coin);
    // Taken from the loader, so that the level data and the loader agree on this figure.
    data->_levelStartIndexWhenLooped = LevelLoader::skipLoop;
    // Passes over the first scene of the build list. With five scenes the numbers run from 1 to 4
    // and land at indices 0 to 3, so a level's index is its number less one. A list of one scene
    // gives no levels.
    for (int number = 1; number < engine::scenes::CountInBuildList(); ++number) {
        auto level = std::make_shared<GameLevelDataAsset>();
        level->_levelName = LevelSceneName(number);
        // The reference is made from this same name, so `LevelSceneName` has to match the name
        // under which the scene is known.
        level->_levelScene = SceneReference(level->_levelName);
        data->_levelDatas.push_back(std::move(level));
    }
    return data;
}

void FurnishGameManager(engine::SceneObject& root) {
    auto& manager = root.Add<Shared::GameManager>();
    manager._splashScreen = SceneReference(kBootSceneName);
    // The currency manager lives on the same object as the game manager, and so goes when it goes.
    manager._currencyDataManager = root.Add<CurrencyDataManager>();
    manager._levelDataManager = MakeLevelData();
}

/// A developer's buttons for trying each kind of ad, and the strip that the banner needs.
void FurnishAdsCanvas(engine::SceneObject& root) {
    MakeCanvas(root, order::kBanner);
    auto& controller = root.Add<VantorSDK::MAXAdsHelperCanvasController>();

    // The full width of the canvas and the height of the banner, resting on the bottom edge.
    const Place strip{
        {0, theme::kBannerHeight / 2}, {{theme::kCanvasWidth, theme::kBannerHeight}}, anchor::kBottom};
    controller.bannerSafeZone =
        AddImage(root, "Banner safe zone", sprites::Rounded(), strip, theme::kScrim).Owner();

    engine::SceneObject& buttons = AddGroup(root, "Test buttons");
    // The text serves as the object's name and as its label. The buttons are 130 high and 160
    // apart, which leaves gaps of 30, and are spread evenly about the middle of the left edge.
    const auto addButton = [&](const char* text, Icon icon, float y) -> engine::Button& {
        const Place place{{290, y}, {{520, 130}}, anchor::kLeft};
        return AddButton(buttons, text, place, {.color = theme::kInfo, .icon = icon, .text = text}).button;
    };
    // The group holds just the buttons, so hiding it leaves the banner's strip, its sibling, in
    // place.
    controller.testCanvas = buttons;
    controller.showBanner = addButton("显示横幅", Icon::Tick, 240);
    controller.hideBanner = addButton("隐藏横幅", Icon::Close, 80);
    controller.showInterStitial = addButton("插屏广告", Icon::Play, -80);
    controller.showRV = addButton("激励广告", Icon::Video, -240);
}

// Gives both platforms the same id, so it makes no difference which of the two is read.
VantorSDK::IDKeeper PlaceholderId(const std::string& name) {
    return {.androidID = name, .iosID = name};
}

void FurnishSdk(engine::SceneObject& root) {
    auto& vantor = root.Add<VantorSDK::Vantor>();
    vantor.maxKey = "house-key";
    // `BootScript` loads the saved level instead.
    vantor.skipAutoLoadNextScene = true;

    auto& ads = root.AddChild("Ads").Add<VantorSDK::MAXMan>();
    ads.enableTestUI = false;
    ads.interstitialUnitID = PlaceholderId("house-interstitial");
    ads.rewardedAdUnitID = PlaceholderId("house-rewarded");
    ads.bannerAdUnitID = PlaceholderId("house-banner");
    // Handed over as a template, so furnishing the SDK does not itself build the canvas.
    ads.adsHelperCanvasTemplate = engine::ObjectTemplate("Ads canvas", &FurnishAdsCanvas);

    // The assistant fails to start unless the analytics module comes before it.
    root.AddChild("Analytics").Add<VantorSDK::GameAnalyticsMan>();
    root.AddChild("Analytics assistant").Add<VantorSDK::AnalyticsAssistant>();
    root.AddChild("Social").Add<VantorSDK::FaceBookMan>();
    root.AddChild("Experiments").Add<VantorSDK::ABMan>();

    auto& consent = root.AddChild("Consent").Add<VantorSDK::GDPRMan>();
    consent.gdprTemplate = ConsentTemplate();
    consent.gameName = "Rattletrap";

    // These four share one object, unlike the modules above, so switching it off affects them
    // together.
    engine::SceneObject& idle = root.AddChild("Idle services");
    idle.Add<VantorSDK::AdjustMan>().appToken = PlaceholderId("house-token");
    idle.Add<VantorSDK::FireBaseMan>();
    idle.Add<VantorSDK::ByteBrewMan>();
    idle.Add<VantorSDK::FerlAnalyticsMan>();
}

}  // namespace

engine::ObjectTemplate GameManagerTemplate() {
    return {std::string(Shared::GameManager::kTemplateName), &FurnishGameManager};
}

engine::ObjectTemplate SdkTemplate() {
    return {std::string(VantorSDK::Vantor::kTemplateName), &FurnishSdk};
}

// Needs no more than the one component, so a lambda does in place of a named furnishing function.
engine::ObjectTemplate VirtualCameraContainerTemplate() {
    return {std::string(VirtualCameraContainer::kTemplateName),
            [](engine::SceneObject& root) { root.Add<VirtualCameraContainer>(); }};
}

}  // namespace content
