/*
 * Builds a level's HUD in code and hands back references to the pieces that other code needs.
 * `AddLevelHud` makes the level object and the canvas; helpers then add the groups of widgets and
 * store the changing ones in the `UIHandler` or the `CurrencyHandler`. The progress bar, the reset
 * button and both dialogs start inactive, so they stay unseen until something activates them.
 * Order matters: widgets added later are drawn in front, and the coin destination can be made only
 * once the counter has its icon.
 */
#include "content/hud/level_hud.h"

#include "content/sounds/sounds.h"
#include "content/ui/widgets.h"
#include "engine/camera/camera.h"
#include "game/flow/level_announcer.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_handler.h"
#include "game/race/stuck_advice.h"
#include "modules/hud/currency_handler.h"

namespace content {
namespace {

constexpr float kTopRowY = -115.0f;
constexpr glm::vec2 kPillSize{320, 112};
// From a side of the screen to a pill's middle: 36 of margin plus half of 320 makes 196.
constexpr float kPillInset = 36.0f + kPillSize.x / 2;
constexpr float kCoinSize = 132.0f;
constexpr float kCoinDestinationDistance = 6.0f;  ///< World units ahead of the camera.

/// Keeps a child of the camera behind a widget, whatever the field of view.
class PinBehindWidget : public engine::Component {
public:
    // Both must be set before the first late frame, which reads them.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Widget> widget;

protected:
    void OnLateFrame() override {
        // Worked out anew every late frame, because the same spot on the screen lies elsewhere in
        // the world whenever the camera moves or its field of view changes.
        GetTransform().SetPosition(camera->ScreenToWorld({widget->ScreenCentre(), kCoinDestinationDistance}));
    }
};

void AddLevelLabel(UIHandler& ui) {
    auto& pill = AddPill(ui.Owner(), "Level", {{kPillInset, kTopRowY}, kPillSize, anchor::kTopLeft}).Owner();
    ui.levelText = AddLabel(pill, "", {{0, 2}, {{kPillSize.x - 50, kPillSize.y}}}, {.size = 64});
}

CurrencyHandler& AddCoinCounter(engine::SceneObject& canvas) {
    auto& pill = AddPill(canvas, "Coins", {{-kPillInset, kTopRowY}, kPillSize, anchor::kTopRight}).Owner();
    auto& counter = pill.Add<CurrencyHandler>();
    counter.displayText = AddLabel(pill, "", {{42, 2}, {{190, kPillSize.y}}}, {.size = 64});
    // Has to be set before `AddCoinDestination`, which pins its point to this icon. At 132 across
    // and centred on -112, the coin reaches 18 units past the pill's left edge at -160.
    counter.currencyIcon = AddIcon(pill, Icon::Coin, {-112, 0}, kCoinSize).GetTransform();
    // A flying coin is three quarters of the counter's: 132 * 0.75 = 99 units.
    counter.currencyTemplate = engine::ObjectTemplate(
        "Flying coin", [](engine::SceneObject& root) { AddIcon(root, Icon::Coin, {}, kCoinSize * 0.75f); });
    return counter;
}

void AddProgressBar(UIHandler& ui) {
    const BarParts bar =
        AddBar(ui.Owner(), "Progress", {{-15, kTopRowY}, {{470, 60}}, anchor::kTop}, theme::kTrim);
    bar.root.SetActive(false);
    bar.fill.fillAmount = 0.0f;
    AddIcon(bar.root, Icon::Flag, {255, 18}, 104);

    // Taken from the fill itself, so that the handle begins at its left end, in keeping with a
    // fill amount of 0. A fill 450 wide would put the handle at -225.
    const glm::vec2 start{-bar.fill.GetWidget().Size().x / 2, 0};
    auto& handle = AddImage(bar.root, "Handle", sprites::Disc(), {start, glm::vec2(100)}, theme::kInk);
    AddImage(handle.Owner(), "Face", sprites::Disc(), {{}, glm::vec2(86)}, theme::kAccent);
    AddIcon(handle.Owner(), Icon::Cockpit, {}, 70);

    ui.progressBar = bar.root;
    ui.progressBarFiller = bar.fill;
    ui.handle = handle.GetWidget();
}

void AddResetButton(UIHandler& ui) {
    // The right edge is 106 - 70 = 36 units from the screen's side, in line with the coin pill.
    // The button spans 210 to 350 below the top, clear of the top row.
    const Place place{{-106, -280}, {{140, 140}}, anchor::kTopRight};
    ui.resetButton =
        AddButton(ui.Owner(), "Reset", place, {.color = theme::kInfo, .icon = Icon::Retry}).button;
    ui.resetButton->Owner().SetActive(false);
}

/// A hidden card over the road ahead, with room for buttons at `kDialogButtonY`. The race goes on behind it.
constexpr float kDialogButtonY = -150.0f;
// References into a card that belongs to the scene, so a `Dialog` can be dropped once the handlers
// are wired, but must not be used after the card is gone.
struct Dialog {
    engine::SceneObject& card;
    engine::Image& picture;
    engine::Label& title;
    engine::Label& text;
};
// `foldedScale` has a zero on one axis: x for the restart card, y for the shop card. The card is
// left both folded and inactive, so showing it takes activating it and scaling that axis back to
// 1.
Dialog AddDialog(engine::SceneObject& canvas, std::string name, glm::vec3 foldedScale, Icon icon,
                 std::string title, std::string text) {
    auto& card = AddPanel(canvas, std::move(name), {{0, 380}, {{1000, 580}}}, theme::kCard).Owner();
    Dialog dialog{
        card,
        AddIcon(card, icon, {-330, 125}, 220),
        AddLabel(card, std::move(title), {{130, 175}, {{640, 120}}},
                 {.size = 96, .color = theme::kTrim, .alignment = engine::align::kLeft}),
        AddLabel(card, std::move(text), {{130, 60}, {{640, 90}}},
                 {.color = theme::kInk, .alignment = engine::align::kLeft, .outlined = false}),
    };
    card.GetTransform().SetLocalScale(foldedScale);
    card.SetActive(false);
    return dialog;
}

void AddRestartPanel(UIHandler& ui) {
    // Used twice, for the card as it is built and as the advice's own `stuck` wording, so that the
    // two agree.
    const StuckAdvice::Wording stuck{.title = "卡住了？",
                                     .text = "回车库改装，再来一次？",
                                     .action = "重来",
                                     .actionIcon = sprites::Of(Icon::Retry),
                                     .picture = sprites::Of(Icon::Warning)};
    const Dialog dialog = AddDialog(ui.Owner(), "Restart", {0, 1, 1}, Icon::Warning, stuck.title, stuck.text);
    const auto addButton = [&](const char* name, float x, ButtonStyle style) {
        return AddButton(dialog.card, name, {{x, kDialogButtonY}, {{420, 170}}}, std::move(style));
    };
    ui.restartPanel = dialog.card.GetTransform();
    ui.noButton =
        addButton("No", -230, {.color = theme::kLocked, .icon = Icon::Close, .text = "不用"}).button;
    // Kept whole, since the advice below needs the label and the icon as well as the button.
    const ButtonParts yes = addButton("Yes", 230, {.icon = Icon::Retry, .text = stuck.action});
    ui.yesButton = yes.button;

    // At a bump that holds the vehicle, the card shows the wheel that would climb it.
    auto& advice = dialog.card.Add<StuckAdvice>();
    advice.stuck = stuck;
    advice.atBump = {.title = "过不去！",
                     .text = "车头换上更大的车轮就能过",
                     .action = "回车库",
                     .actionIcon = sprites::Of(Icon::Shop)};
    advice.picture = dialog.picture;
    advice.title = dialog.title;
    advice.text = dialog.text;
    advice.action = yes.label;
    advice.actionIcon = yes.icon;
}

void AddBackToShopPanel(UIHandler& ui) {
    const Dialog dialog =
        AddDialog(ui.Owner(), "Back to shop", {1, 0, 1}, Icon::Wheel, "过不去！", "换上更大的车轮吧");
    ui.backToShopPanel = dialog.card.GetTransform();
    ui.shopButton = AddButton(dialog.card, "Shop", {{0, kDialogButtonY}, {{600, 170}}},
                              {.icon = Icon::Shop, .text = "去商店"})
                        .button;
}

engine::Transform& AddCoinDestination(engine::Camera& camera, const CurrencyHandler& counter) {
    engine::SceneObject& point = camera.Owner().AddChild("Coin destination");
    auto& pin = point.Add<PinBehindWidget>();
    pin.camera = camera;
    pin.widget = engine::Widget::Of(counter.currencyIcon->Owner());
    return point.GetTransform();
}

}  // namespace

LevelHud AddLevelHud(engine::Camera& camera) {
    LevelHud hud;
    engine::SceneObject& level = engine::CreateObject("Level");
    hud.manager = level.Add<LevelManager>();
    hud.announcer = level.Add<LevelAnnouncer>();
    hud.manager->onLevelEnded.Add([](bool completed) { Play(completed ? Sound::Win : Sound::Lose); });

    engine::SceneObject& canvas = MakeCanvas(level.AddChild("HUD"), order::kHud).Owner();
    UIHandler& ui = canvas.Add<UIHandler>();
    hud.ui = ui;
    AddLevelLabel(ui);
    AddProgressBar(ui);
    AddResetButton(ui);
    AddRestartPanel(ui);
    AddBackToShopPanel(ui);

    // Added after the dialogs, so that a result covers a dialog that is still open.
    hud.success = AddSuccessPanel(canvas);
    hud.failure = AddFailurePanel(canvas);
    ui.successHandler = hud.success.handler;
    ui.failureHandler = hud.failure.handler;

    // Last, so that the reward is seen counting up in front of a result panel.
    hud.coinCounter = AddCoinCounter(canvas);
    hud.coinDestination = AddCoinDestination(camera, *hud.coinCounter);
    return hud;
}

}  // namespace content
