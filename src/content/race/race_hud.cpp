/*
 * Puts the race's own display on a canvas and hands `PlayerEffectsController` what it shows: the
 * health bar, the wheel counter, and templates for floating numbers and sparks. The level's HUD
 * must exist first, because its manager's object receives the coin marker and two coin loaders,
 * one for each outcome. The loaders write to labels that the HUD already owns.
 */
#include "content/race/race_hud.h"

#include "content/hud/level_hud.h"
#include "content/race/race_effects.h"
#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "game/flow/level_manager.h"
#include "game/race/coin_position_marker.h"
#include "game/race/level_end_coin_loader.h"
#include "game/race/player_effects_controller.h"
#include "modules/hud/bar_ui.h"
#include "modules/hud/floaty_text.h"

namespace content {
namespace {

/// Canvas units that a floating number rises.
constexpr float kNumberRise = 230.0f;

/// A number that pops up, rises and shrinks away.
engine::ObjectTemplate FloatingNumber(std::string name, float size) {
    // The number climbs 150 units in the first 0.4 seconds and the other 80 in the remaining 0.7.
    // It overshoots to 1.25 at 0.12 seconds, then shrinks to nothing from 0.85 on. Built once per
    // template, and shared by the instances through the captured `clip`.
    const auto clip =
        engine::AnimationClip::Once(1.1f)
            .Move("Number", {{0.0f, {}}, {0.4f, {0, 150, 0}}, {1.1f, {0, kNumberRise, 0}}})
            .ScaleEvenly("Number", {{0.0f, 0.4f}, {0.12f, 1.25f}, {0.25f, 1.0f}, {0.85f, 1.0f}, {1.1f, 0.0f}})
            .Share();
    return {std::move(name), [clip, size](engine::SceneObject& root) {
                engine::Widget::Of(root);
                engine::Label& label = AddLabel(root, "", {{}, glm::vec2(520, 130)}, {.size = size});
                // The clip finds what it moves by this name, so the two must match.
                label.Owner().name = "Number";
                root.Add<TROV::FloatyText>().text = label;
                root.Add<engine::Animator>().states = {{.name = "float", .clip = clip}};
            }};
}

BarUI& AddHealthBar(engine::SceneObject& parent) {
    const BarParts parts =
        AddBar(parent, "Vehicle health", {{}, glm::vec2(250, 46)}, theme::kGo, Icon::Heart);
    auto& bar = parts.root.Add<BarUI>();
    bar.rootObject = parts.root;
    bar.barImage = parts.fill;
    bar.barText = parts.label;
    bar.textStyle = BarTextStyle::NUMBER;
    // Colours blend between the keys: a fill of 0.575 lies midway between warning and go.
    const engine::Gradient colors({{0.2f, theme::kDanger}, {0.45f, theme::kWarning}, {0.7f, theme::kGo}});
    bar.colorLogic = [colors](const BarUI&, float fill) { return colors.At(fill); };
    return bar;
}

// Called twice on the same object, so `onSuccess` is what tells the two loaders apart.
void AddCoinLoader(engine::SceneObject& object, const EarningsLabels& labels, bool onSuccess) {
    auto& loader = object.Add<LevelEndCoinLoader>();
    loader.cashEarned = labels.race;
    loader.cashForLevelEnd = labels.bonus;
    loader.onSuccess = onSuccess;
}

}  // namespace

void AddRaceHud(const LevelHud& hud) {
    // One order below the level's HUD, which keeps the two canvases apart in the sorting.
    engine::SceneObject& screen = AddGroup(CreateCanvas("Race HUD", order::kHud - 1).Owner(), "Effects");
    auto& effects = screen.Add<PlayerEffectsController>();
    effects.bar = AddHealthBar(screen);
    effects.wheelCountText = AddLabel(screen, "", {{270, -300}, glm::vec2(440, 160), anchor::kTopLeft},
                                      {.alignment = engine::align::kTopLeft});
    effects.floatyHPLossTemplate = FloatingNumber("Health loss", 92.0f);
    effects.floatyCashGainTemplate = FloatingNumber("Cash gain", 72.0f);
    // The same constant ends the clip's rise, so the controller and the animation agree on the
    // height.
    effects.numberRise = kNumberRise;
    effects.hplossColor = theme::kDanger;
    effects.cashColor = theme::kCoin;
    effects.sparkParticleTemplate = SparkTemplate();
    effects.damageParticleScaleCurve = engine::Curve::Linear(0.55f, 1.3f);

    engine::SceneObject& manager = hud.manager->Owner();
    manager.Add<CoinPositionMarker>()._coinDestination = hud.coinDestination;
    AddCoinLoader(manager, hud.success.earnings, /*onSuccess=*/true);
    AddCoinLoader(manager, hud.failure.earnings, /*onSuccess=*/false);
}

}  // namespace content
