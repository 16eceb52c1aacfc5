/*
 * Furnishes screens of the shared libraries by hand: a small playable level flow, an experiment
 * panel and a consent dialog. In the flow, a state manager, a level manager and a screen manager
 * work together, while each level brings a vehicle whose component steers, reports progress and
 * requests failure. Levels are registered as named resources for the level manager rather than
 * built with the scene. The two dialogs share a backdrop, and each opens its module once that
 * backdrop stands.
 */
#include "scenes/framework_scenes.h"

#include "content/levels/landscape.h"
#include "content/models/furniture_models.h"
#include "content/models/modelling.h"
#include "content/models/scenery_models.h"
#include "content/project.h"
#include "content/startup/sdk_dialogs.h"
#include "content/startup/splash_tableau.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/economy/currency_tracker.h"
#include "foundation/levels/level_managers.h"
#include "foundation/motion/small_motions.h"
#include "foundation/overlays/input_tracker.h"
#include "modules/hud/bar_ui.h"
#include "modules/hud/ui_man.h"
#include "scenes/single_scene.h"
#include "sdk/ab/test_ab_controller.h"
#include "sdk/consent/gdpr_flow_controller.h"
#include "sdk/consent/gdpr_man.h"

namespace test {
namespace {

using namespace content;
using engine::SceneObject;

constexpr int kLevelCount = 2;
constexpr float kRoadWidth = 11.0f;
// At kSpeed the drive takes about 60 / 14 = 4.3 seconds.
constexpr float kFinishLine = 60.0f;
constexpr float kSpeed = 14.0f;
constexpr float kSideSpeed = 12.0f;
constexpr float kLane = 3.0f;
constexpr float kCrashDistance = 2.0f;
// Used both for the text on the success card and for the amount paid, so the two agree.
constexpr double kPrize = 100.0;

/// Drives the vehicle of one level while the game is on, toward the side on which the pointer is held.
class Driver : public engine::Component {
public:
    // Compared with the vehicle's world position, although FurnishLevel places the barrels
    // relative to the level's root. The two agree as long as that root stands unturned at the
    // origin.
    std::vector<glm::vec3> barrels;

protected:
    void OnFrame() override {
        glm::vec3 position = GetTransform().Position();
        // The camera is placed before the early return, so it also follows the vehicle while the
        // game waits or has ended. It takes half of the sideways movement, which lets the vehicle
        // drift across the view.
        engine::FindFirst<engine::Camera>()->GetTransform().SetPosition({position.x / 2, 9, position.z - 14});
        // The vehicle stops on the first frame at or past the line, so the last progress reported
        // is at least 1.
        if (!GameStateManager::inGame() || position.z >= kFinishLine) return;

        if (engine::input::IsPointerHeld()) {
            // Runs from -0.5 at the left edge to 0.5 at the right. The target is up to 3.9 to the
            // side, a little beyond the lanes: a pointer at 88% of the width gives 0.38 * 7.8 =
            // 2.96, about one lane.
            const float side = engine::input::PointerPosition().x / engine::ScreenSize().x - 0.5f;
            position.x =
                engine::MoveTowards(position.x, side * 2 * kLane * 1.3f, kSideSpeed * engine::time::Delta());
        }
        position.z += kSpeed * engine::time::Delta();
        GetTransform().SetPosition(position);
        UIMan::Instance->UpdateProgression(position.z / kFinishLine);

        const auto isHit = [&](glm::vec3 barrel) {
            // Height is left out, because the vehicle rides at 1 and the barrels stand at 0.
            return glm::length(engine::Flattened(barrel - position)) < kCrashDistance;
        };
        if (std::ranges::any_of(barrels, isHit)) GameStateManager::RequestSwitch(GameState::Fail);
    }
};

void AddRoad() {
    using namespace modelling;
    // The three layers differ slightly in height, with meadow lowest and stripes highest, so that
    // they do not flicker through each other.
    Shape ground = Tile(500, 500, kMeadow.ground).At(0, -0.05f, 0);
    ground += Tile(kRoadWidth, 500, kMeadow.road);
    ground += Tile(0.25f, 1.8f, kCream).Repeated(60, {0, 0, 4}).At(0, 0.02f, -20);
    auto matte = engine::Material::Make();
    matte->gloss = 0.0f;
    SceneObject& root = engine::CreateObject("Road");
    engine::AddMesh(root, ground.ToMesh(), matte).castsShadows = false;
    // The arch stands 2 units before the line, so the vehicle has reached it before it stops.
    engine::AddMesh(root.AddChild("Finish", {0, 0, kFinishLine - 2}), FinishArchMesh(kRoadWidth));

    const auto models = MeadowModels();
    const MeadowScenery& meadow = *models;
    // Even numbers go to the right and odd ones to the left. Fences come in facing pairs at 5.5 +
    // 0.6 = 6.1 from the middle, while trees advance 2.6 with every number.
    for (int i = 0; i < 48; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const int pair = i / 2;
        SceneObject& fence =
            root.AddChild("Fence", {side * (kRoadWidth / 2 + 0.6f), 0, float(pair) * kFenceLength});
        fence.GetTransform().SetLocalEuler({0, 90, 0});
        engine::AddMesh(fence, meadow.fences.front().mesh);
        // The remainder scatters the trees between 10 and 20 from the middle without a random
        // source, so the scene is the same on every run: number 1 stands at 17, number 2 at 13.
        const glm::vec3 place{side * (10.0f + float(i * 7 % 11)), 0, 14.0f + float(i) * 2.6f};
        engine::AddMesh(root.AddChild("Tree", place), meadow.trees[i % meadow.trees.size()].mesh);
    }
}

// A level has one barrel more than its number, on alternate sides and 15 apart. Level 1 has them
// at 18 and 33, and level 2 adds one at 48. A third level would put its last at 63, behind the
// finish line.
void FurnishLevel(SceneObject& root, int number) {
    SceneObject& vehicle = root.AddChild("Vehicle", {0, 1, 0});
    FurnishShowVehicle(vehicle);
    auto& driver = vehicle.Add<Driver>();
    for (int i = 0; i <= number; ++i) {
        driver.barrels.emplace_back(i % 2 == 0 ? kLane : -kLane, 0, 18.0f + 15.0f * float(i));
        engine::AddMesh(root.AddChild("Barrel", driver.barrels.back()), BarrelMesh());
    }
}

void AddTopRow(SceneObject& canvas, UIMan& screens) {
    SceneObject& title = AddPill(canvas, "Title", {{230, -120}, {{380, 130}}, anchor::kTopLeft}).Owner();
    screens.levelTitle = AddLabel(title, "", {{0, 2}, {{320, 120}}}, {.size = 72});

    SceneObject& purse = AddPill(canvas, "Coins", {{-230, -120}, {{380, 130}}, anchor::kTopRight}).Owner();
    AddIcon(purse, Icon::Coin, {-130, 0}, 110);
    purse.Add<CurrencyTracker>().coinDisplayText =
        AddLabel(purse, "", {{50, 2}, {{220, 120}}}, {.size = 72, .color = theme::kCoin});
}

// Only builds the widgets and hands them to the screen manager, which is left to show and hide
// them.
void AddPlayingScreens(SceneObject& canvas, UIMan& screens) {
    SceneObject& game = AddGroup(canvas, "Game");
    screens.gamePanel = game;
    const BarParts bar =
        AddBar(game, "Progress", {{30, -290}, {{960, 80}}, anchor::kTop}, theme::kTrim, Icon::Flag);
    screens.progressionBar = bar.root.Add<BarUI>();
    screens.progressionBar->barImage = bar.fill;
    screens.progressionBar->barText = bar.label;
    screens.progressionBar->textStyle = BarTextStyle::PERCENTAGE;
    screens.continueButton =
        AddButton(game, "Continue", {{0, -900}, {{640, 190}}}, {.icon = Icon::Flag, .text = "完成"}).button;
    // Compared with the fraction that Driver reports, 0.99 stands for 59.4 of the 60 units. The
    // vehicle always passes it, because it stops no earlier than 1.
    screens.continuationProgressRequirement = 0.99f;

    SceneObject& tap = AddTouchArea(canvas, "Tap to start");
    screens.tapToStartButton = tap.Add<engine::Button>();
    SceneObject& hint = AddPill(tap, "Hint", {{0, -880}, {{720, 190}}}).Owner();
    AddIcon(hint, Icon::Hand, {-240, 0}, 160);
    AddLabel(hint, "点击开始", {{70, 2}, {{440, 150}}}, {.size = 96});
    hint.Add<MotionHandler>().scaleMultiplier = 1.1f;
    screens.taptToStartTextObject = hint;
}

void AddEndScreens(SceneObject& canvas, UIMan& screens) {
    // Shared by both end screens, so their cards, messages and buttons line up.
    constexpr Place kCard{{0, -60}, {{1020, 680}}};
    constexpr Place kMessage{{0, 70}, {{860, 160}}};
    constexpr Place kButton{{0, 170}, {{640, 190}}, anchor::kBottom};

    SceneObject& success = AddScrim(canvas, "Success").Owner();
    AddRays(success, {0, 520}, 1500, theme::kTrim);
    PopInWhenShown(AddIcon(success, Icon::Trophy, {0, 580}, 480).Owner(), 0.15f);
    SceneObject& won = AddRibbonCard(success, kCard, "胜利!", theme::kGo);
    AddLabel(won, engine::Format("<sprite=0> +{0}", kPrize), kMessage,
             {.size = theme::kTitleSize, .color = theme::kCoin});
    screens.nextButton = AddButton(won, "Next", kButton, {.icon = Icon::Next, .text = "下一关"}).button;
    screens.successPanel = success;

    SceneObject& failure = AddScrim(canvas, "Failure").Owner();
    PopInWhenShown(AddIcon(failure, Icon::Warning, {0, 580}, 440).Owner(), 0.15f);
    SceneObject& lost = AddRibbonCard(failure, kCard, "失败", theme::kDanger);
    AddLabel(lost, "左右拖动，躲开油桶！", kMessage,
             {.size = 68, .color = theme::kPanelLight, .outlined = false});
    screens.restartButton =
        AddButton(lost, "Retry", kButton, {.color = theme::kInfo, .icon = Icon::Retry, .text = "重试"})
            .button;
    screens.failPanel = failure;
}

void AddPointerMarker() {
    SceneObject& canvas = CreateCanvas("Pointer", order::kHud).Owner();
    auto& tracker = canvas.Add<InputTracker>();
    tracker.canvasScaler = canvas.Get<engine::CanvasScaler>();
    tracker.targetImage = AddIcon(canvas, Icon::Hand, {}, 220);
    tracker.target = tracker.targetImage->GetWidget();
    // Puts the tip of the finger at the widget's position, where otherwise its middle would be.
    tracker.target->SetPivot(kFingertip);
    tracker.clickedSprite = sprites::Of(Icon::HandPressed);
    tracker.releaasedSprite = sprites::Of(Icon::Hand);
}

void BuildFrameworkFlow() {
    AddDaylight(Landscape::Meadow);
    SceneObject& camera = engine::CreateObject("Camera");
    camera.GetTransform().SetLocalEuler({20, 0, 0});
    camera.Add<engine::Camera>().fieldOfView = 62.0f;
    AddRoad();

    engine::CreateObject("States").Add<GameStateManager>();
    // The count must match the number of "Levels/" resources that FrameworkFlowScene registers.
    engine::CreateObject("Levels").Add<TemplateLevelMan>().levelCount = kLevelCount;
    SceneObject& canvas = CreateCanvas("Screens").Owner();
    auto& screens = canvas.Add<UIMan>();
    AddPlayingScreens(canvas, screens);
    AddEndScreens(canvas, screens);
    AddTopRow(canvas, screens);
    AddPointerMarker();

    // The first tap on the full-screen area starts play. Driver stands still until the state
    // manager reports that the game is on.
    screens.tapToStartButton->onClick.Bind(&screens, [&screens] { screens.EnableProgression(); });
    screens.onSuccessShow.Add([] { TROV::Currency::Earn(kPrize); });
}

/// `open` puts a module on the object that it is given, and opens that module's dialog.
engine::EngineSettings BeforeTheTableau(void (*open)(SceneObject& sdk)) {
    // `open` is a plain function pointer, so only lambdas without captures fit. It is called last,
    // when the camera and the tableau are in place.
    engine::EngineSettings settings = SingleScene([open] {
        AddDaylight(Landscape::Meadow);
        SceneObject& camera = engine::CreateObject("Camera", {4.7f, 4.1f, 8.6f});
        camera.GetTransform().LookAt({0, 2.3f, 0});
        camera.Add<engine::Camera>();
        AddSplashTableau();
        open(engine::CreateObject("Modules"));
    });
    settings.services = MakeLocalServices();
    return settings;
}

}  // namespace

engine::EngineSettings FrameworkFlowScene() {
    engine::EngineSettings settings = SingleScene(&BuildFrameworkFlow);
    for (int number = 1; number <= kLevelCount; ++number) {
        const std::string name = engine::Format("Levels/{0}", number);
        // The number is captured by value, since the template is built after this loop has moved
        // on.
        settings.project.resources[name] =
            engine::ObjectTemplate(name, [number](SceneObject& root) { FurnishLevel(root, number); });
    }
    return settings;
}

engine::EngineSettings ABPanelScene() {
    return BeforeTheTableau([](SceneObject& sdk) {
        using VantorSDK::ABtype;
        auto& module = sdk.Add<VantorSDK::ABMan>();
        // The entries are filled in before the module is initialised, and their hardAB is used
        // only afterwards.
        module.AB_entries = {
            {.title = "coin_reward",
             .ab_type = ABtype{0},
             .displayDefinitions = {{"50", "Modest"}, {"100", "Usual"}, {"200", "Generous"}}},
            {.title = "zombie_speed", .ab_type = ABtype{1}, .displayDefinitions = {{"0.8"}, {"1.2"}}},
            {.title = "show_banner",
             .ab_type = ABtype{2},
             .displayDefinitions = {{"true", "On"}, {"false", "Off"}}},
            {.title = "welcome_text", .ab_type = ABtype{3}},
        };
        module.InitializeSuperEarly(/*hasConsent=*/true, {});
        // The first three entries receive values that occur among their own choices. The last has
        // neither choices nor a value set here, which shows the panel's other case.
        module.AB_entries[0].hardAB->Assign_IfUnassigned("100");
        module.AB_entries[1].hardAB->ForceSetValue("1.2");
        module.AB_entries[2].hardAB->ForceSetValue("true");
        ABPanelTemplate().Instantiate().Get<VantorSDK::TestABController>()->Init({}, module.AB_entries);
    });
}

engine::EngineSettings ConsentScene() {
    return BeforeTheTableau([](SceneObject& sdk) {
        using VantorSDK::GDPRMan;
        auto& module = sdk.Add<GDPRMan>();
        module.gdprTemplate = ConsentTemplate();
        module.gameName = "Rattletrap";
        module.partnerLinks = {"https://ads.example.com/privacy", "https://analytics.example.org/privacy"};
        // Follows the template, name and links, and precedes gdprCanvas(), whose result is used at
        // once without a null check.
        module.InitializeSuperEarly(/*hasConsent=*/true, {});
        GDPRMan::gdprCanvas()->StartFlow(&GDPRMan::OnGDPRFlowResult);
    });
}

}  // namespace test
