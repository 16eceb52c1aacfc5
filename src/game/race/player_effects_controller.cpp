/*
 * Shows race feedback: the health bar, the wheel count and the rising numbers for losses and coins
 * on the canvas, and sparks in the world. The bar stays hidden until the race starts and then
 * follows the pool's health event. Other code calls the static functions, which work on the single
 * instance, so it must have been created first. Numbers and sparks come from an object pool and go
 * back after a fixed time.
 */
#include "game/race/player_effects_controller.h"

#include "engine/camera/camera.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/extensions/space_extender.h"
#include "foundation/pools/pool.h"
#include "foundation/scheduling/centralizer.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/race/floating_number_layout.h"
#include "game/race/race_initializer.h"
#include "game/vehicle/health_block_master.h"
#include "modules/hud/bar_ui.h"
#include "modules/hud/floaty_text.h"

namespace {

constexpr float kEffectSeconds = 2.0f;
/// Game seconds for which a number keeps others from its place: about what it takes to rise clear of one
/// shown at the same point after it.
constexpr float kCrowdSeconds = 0.8f;
// The damage at which the spark's scale curve is read at 1; 50 damage reads it at 0.5.
constexpr float kFullSparkDamage = 100.0f;

constexpr int kCriticalWheelCount = 2;
constexpr engine::Color kFewWheelsColor{0.75f, 0.0f, 0.0f};

HealthBlockMaster& HealthPool() {
    return *CarController::Instance->healthBlockMaster;
}

int WheelCount() {
    return static_cast<int>(AssembleManager::Instance->wheels.size());
}

}  // namespace

void PlayerEffectsController::OnCreate() {
    Instance = this;
    cs = Owner().GetInParents<engine::CanvasScaler>();
    SpaceExtender::StandardizeCanvasForSpaceTransformation(*cs);
}

void PlayerEffectsController::OnFirstFrame() {
    cam = engine::Camera::Main();
    cashCollected = 0.0f;
    bar->Owner().SetActive(false);
    wheelCountText->text.clear();
    RaceInitializer::Instance->onStart.Add(this, &PlayerEffectsController::OnRaceStart);
}

void PlayerEffectsController::OnRaceStart() {
    HealthBlockMaster& pool = HealthPool();
    // The pool starts before the bar reads its values and before the handler is added, so a change
    // raised by the start cannot write the wheel text while the initial count is not yet set.
    pool.OnCarStart();
    pool.onHealthChanged.Add(this, &PlayerEffectsController::UpdateHealthBar);
    bar->Owner().SetActive(true);
    bar->LoadValue(pool.currentHealth, pool.maxHealth, /*instant=*/true);
    initialWheelCount = WheelCount();
    UpdateWheelText();
}

void PlayerEffectsController::OnLateFrame() {
    PlaceOver(bar->Owner(), HealthPool().hpBarPosition->Position());
}

void PlayerEffectsController::UpdateHealthBar(float current, float max) {
    bar->LoadValue(current, max);
    UpdateWheelText();
}

void PlayerEffectsController::UpdateWheelText() {
    const int count = WheelCount();
    engine::Label& label = *wheelCountText;
    label.text = engine::Format("车轮: {0}/{1}", count, initialWheelCount);
    if (count == kCriticalWheelCount) {
        label.text += "\nCritical!";
        label.color = engine::colors::kRed;
    } else {
        label.color = count < kWheelsToRace ? kFewWheelsColor : engine::colors::kWhite;
    }
}

void PlayerEffectsController::ShowHPLoss(engine::Ref<engine::Transform> part, float amount) {
    // A loss with a place is summed with others there; one without, from a central hit, is shown
    // by itself after the same delay.
    if (part) return Instance->QueueLoss(part, amount);
    BehaviourExtender::Add_DelayedAct(
        Instance, [amount] { Instance->ShowLoss({}, amount); }, HP_LOSS_DELAY);
}

void PlayerEffectsController::QueueLoss(engine::Ref<engine::Transform> part, float amount) {
    if (std::abs(amount) < HP_LOSS_DELAY) return;
    // Must be read before the next line, which creates the entry. The first loss starts the delay
    // and later ones just add to the sum: -10 and then -15 on the same part show as one -25.
    const bool waiting = pendingDic.contains(part);
    pendingDic[part] += amount;
    if (waiting) return;
    // Takes the entry out while reading the sum, so the next loss on this part starts a new delay.
    const auto showSum = [this, part] { ShowLoss(part, pendingDic.extract(part).mapped()); };
    BehaviourExtender::Add_DelayedAct(this, showSum, HP_LOSS_DELAY);
}

void PlayerEffectsController::ShowLoss(engine::Ref<engine::Transform> part, float amount) {
    const engine::Transform& place = part ? *part : CarController::Instance->GetTransform();
    ShowNumber(floatyHPLossTemplate, place.Position(), engine::ToText(amount, "0"), hplossColor);
}

void PlayerEffectsController::ShowCashGainNow(glm::vec3 worldPoint, float value) {
    PlayerEffectsController& self = *Instance;
    self.cashCollected += value;
    self.ShowNumber(self.floatyCashGainTemplate, worldPoint, engine::Format("<sprite=0> +{0}", value),
                    self.cashColor);
}

void PlayerEffectsController::ShowCollisionSpark(glm::vec3 worldPoint, float damage) {
    PlayerEffectsController& self = *Instance;
    engine::SceneObject& spark = TROV::Pool::Instantiate(self.sparkParticleTemplate, worldPoint, {});
    spark.GetTransform().SetLocalScale(self.damageParticleScaleCurve.At(damage / kFullSparkDamage));
    self.ReturnLater(spark);
}

void PlayerEffectsController::ShowNumber(const engine::ObjectTemplate& look, glm::vec3 worldPoint,
                                         std::string text, engine::Color color) {
    engine::SceneObject& number = TROV::Pool::Instantiate(look, GetTransform());
    // A number from the pool may still have the scale of its last use.
    number.GetTransform().SetLocalScale(1.0f);
    TROV::FloatyText& floaty = *number.Get<TROV::FloatyText>();
    floaty.Load(std::move(text), color);
    // The text must be loaded before this, because its size decides the place.
    engine::Widget::Of(number).SetAnchoredPosition(
        PlaceNumber(CanvasPointOver(worldPoint), floaty.text->TextSize()));
    ReturnLater(number);
}

glm::vec2 PlayerEffectsController::CanvasPointOver(glm::vec3 worldPoint) const {
    return SpaceExtender::ConvertMouseSpaceToUISpace(cam->WorldToScreen(worldPoint));
}

void PlayerEffectsController::PlaceOver(engine::SceneObject& element, glm::vec3 worldPoint) const {
    engine::Widget::Of(element).SetAnchoredPosition(CanvasPointOver(worldPoint));
}

glm::vec2 PlayerEffectsController::PlaceNumber(glm::vec2 wanted, glm::vec2 size) {
    const float now = engine::time::Now();
    std::erase_if(risingNumbers,
                  [now](const RisingNumber& risen) { return now - risen.shownAt > kCrowdSeconds; });
    std::vector<engine::Rect> taken;
    for (const RisingNumber& rising : risingNumbers) taken.push_back(rising.box);
    if (bar->Owner().IsActive()) {
        const engine::Widget& barPlace = engine::Widget::Of(bar->Owner());
        engine::Rect below = floating_number_layout::Around(barPlace.AnchoredPosition(), barPlace.Size());
        // Numbers rise, so one that starts under the bar would run into it. The blocked box
        // therefore reaches down by the rise: a bar from 190 to 210 with a rise of 60 blocks 130
        // to 210.
        below.min.y -= numberRise;
        taken.push_back(below);
    }

    const glm::vec2 place = floating_number_layout::PlaceClearOf(wanted, size, taken);
    // Records where the number starts; the box does not follow it upwards. A number that found no
    // free place is recorded too.
    risingNumbers.push_back({floating_number_layout::Around(place, size), now});
    return place;
}

void PlayerEffectsController::ReturnLater(engine::Ref<engine::SceneObject> effect) {
    BehaviourExtender::Add_DelayedAct(
        this, [effect] { TROV::Pool::Destroy(effect); }, kEffectSeconds);
}
