/*
 * Lays out the garage's screen and hands its widgets to `AssembleCanvas`, which the game code
 * drives. `AddBuildScreen` makes the canvas and its component first, because the helpers either
 * hang their objects on it or store references in it. Messages that show only at times, such as
 * the full-vehicle hint, the money warning and the wheel prompt, are built here once and left
 * switched off.
 */
#include "content/garage/build_screen.h"

#include "content/garage/full_vehicle_hint.h"
#include "content/garage/shop.h"
#include "content/music/sound_switches.h"
#include "content/sounds/opening_sound.h"
#include "content/sounds/sounds.h"
#include "content/ui/flourishes.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/build_panels.h"
#include "game/garage/tabs.h"
#include "modules/hud/bar_ui.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::SceneObject;

constexpr float kStatRowY = -262.0f;  ///< From the top.

// The `BarUI` goes on the bar's root object, so its owner is the whole bar with icon and text.
// `AddStatAnimator` relies on this.
BarUI& AddStatBar(SceneObject& parent, std::string name, float x, engine::Color color, Icon icon) {
    const BarParts parts =
        AddBar(parent, std::move(name), {{x, kStatRowY}, {{370, 62}}, anchor::kTop}, color, icon);
    auto& bar = parts.root.Add<BarUI>();
    bar.perCentPerSec = 25.0f;
    bar.barImage = parts.fill;
    bar.barText = parts.label;
    bar.rootObject = parts.root;
    return bar;
}

// Gives a bar a short pulse: up to 1.14 of its size for a gain, down to 0.88 for a loss, reached
// at 0.15 seconds and over at 0.4. Both clips begin and end at scale 1 and lead back to "rest",
// which has no clip, so the bar is left at its normal size.
engine::Animator& AddStatAnimator(const BarUI& bar) {
    const auto swell =
        AnimationClip::Once(0.4f).ScaleEvenly("", {{0.0f, 1.0f}, {0.15f, 1.14f}, {0.4f, 1.0f}});
    const auto shrink =
        AnimationClip::Once(0.4f).ScaleEvenly("", {{0.0f, 1.0f}, {0.15f, 0.88f}, {0.4f, 1.0f}});
    auto& animator = bar.Owner().Add<engine::Animator>();
    animator.states = {{.name = "rest"},
                       {.name = "gain", .clip = swell.Share(), .next = "rest"},
                       {.name = "loss", .clip = shrink.Share(), .next = "rest"}};
    return animator;
}

AssembleStatPanel& AddStatPanel(SceneObject& canvas) {
    auto& panel = AddGroup(canvas, "Stats").Add<AssembleStatPanel>();
    // The two bars are 370 wide and placed 455 apart, which leaves a gap of 85.
    panel.speedBar = AddStatBar(panel.Owner(), "Drive", -405, theme::kBoost, Icon::Bolt);
    panel.healthBar = AddStatBar(panel.Owner(), "Health", 50, theme::kDanger, Icon::Heart);
    // Health reads as a number; the drive bar keeps the default text style.
    panel.healthBar->textStyle = BarTextStyle::NUMBER;
    panel.speedAnim = AddStatAnimator(*panel.speedBar);
    panel.healthAnim = AddStatAnimator(*panel.healthBar);
    return panel;
}

void AddPartCounter(AssembleCanvas& screen) {
    SceneObject& pill =
        AddPill(screen.Owner(), "Part counter", {{479, kStatRowY}, {{320, 92}}, anchor::kTop}).Owner();
    AddIcon(pill, Icon::Block, {-112, 0}, 100, theme::kTrim);

    auto& panel = pill.Add<BlockCounterPanel>();
    panel.counter = AddLabel(pill, "", {{42, 2}, {{190, 92}}});
    panel.flash = panel.counter->GetTransform();
    // A child of the pill, so its place is relative to the counter, and it can show only while the
    // counter does.
    panel.message = AddPill(pill, "Full", {{-170, -112}, {{660, 92}}}, theme::kDanger).Owner();
    // Switched off before the hint is added: `FullVehicleHint` writes to its label when enabled,
    // and the label is assigned only after `Add` returns.
    panel.message->SetActive(false);
    panel.message->Add<FullVehicleHint>().label = AddLabel(*panel.message, "", {{0, 2}, {{600, 92}}});

    screen.blockCounterPanel = pill;
    screen.blockCounter = panel;
    screen.blockCounterText = panel.counter;
}

void AddWheelPrompt(AssembleCanvas& screen) {
    SceneObject& scrim = AddScrim(screen.Owner(), "Wheel prompt").Owner();
    SceneObject& card = AddPanel(scrim, "Card", {{0, 260}, {{920, 680}}}, theme::kCard).Owner();
    // Four wheels for the four that the text asks for. They stand 190 apart at a size of 170, so
    // 20 is left between them.
    for (const float x : {-285.0f, -95.0f, 95.0f, 285.0f})
        AddIcon(card, Icon::Wheel, {x, 190}, 170, theme::kTrim);
    AddLabel(card, "至少需要 4 个车轮", {{0, 10}, {{820, 110}}},
             {.size = theme::kHeadingSize, .color = theme::kInk, .outlined = false});
    screen.OKButton =
        AddButton(card, "OK", {{0, -190}, {{440, 170}}}, {.icon = Icon::Tick, .text = "好的"}).button;
    // This binding adds just the click sound; the button's effect is left to the holder of
    // `OKButton`.
    screen.OKButton->onClick.Bind([] { Play(Sound::Click); });
    PopInWhenShown(card, 0.0f);
    // The card is a child of the scrim, so this one switch hides and shows the whole prompt.
    scrim.SetActive(false);
    screen.wheelPrompt = scrim;
}

}  // namespace

AssembleCanvas& AddBuildScreen(engine::Camera& camera) {
    engine::Canvas& canvas = CreateCanvas("Build screen");
    canvas.mode = engine::CanvasMode::Camera;
    canvas.camera = camera;

    SceneObject& root = canvas.Owner();
    auto& screen = root.Add<AssembleCanvas>();
    // Set before the helpers run, as are the canvas mode and camera, so that the screen is placed
    // in the camera's view from the start.
    screen.canvas = canvas;
    screen.statPanel = AddStatPanel(root);
    AddPartCounter(screen);
    screen.turnArrowPanel = AddIcon(root, Icon::Turn, {-560, -90}, 150, {1, 1, 1, 0.85f}).Owner();
    screen.tabs = AddShop(root);

    screen.startButton =
        AddButton(root, "Start", {{440, -240}, {{400, 176}}}, {.icon = Icon::Play, .text = "出发"}).button;
    screen.startButton->onClick.Bind([] { Play(Sound::Click); });

    screen._notEnoughMoneyText =
        AddLabel(root, "<sprite=0> 金币不足", {{0, -70}, {{800, 130}}}, {.size = theme::kHeadingSize});
    // Off before the sound component is added, so nothing plays while the screen is being built.
    // From then on, each showing of the message plays the refusal.
    screen._notEnoughMoneyText->Owner().SetActive(false);
    screen._notEnoughMoneyText->Owner().Add<OpeningSound>().sound = Sound::Refuse;
    screen._tweenCurve = engine::Curve::EaseInOut();
    AddSoundSwitches(root);
    AddWheelPrompt(screen);
    return screen;
}

}  // namespace content
