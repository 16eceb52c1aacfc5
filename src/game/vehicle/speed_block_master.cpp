/*
 * Sums the fitted parts' power and weight into a plain drive, which GetForce then adjusts for
 * boost, water and flight. Recalculate must run again after the parts change, since both force
 * getters read its stored sums. Boost and lightness are fed in by callers and fade with each
 * physics step.
 */
#include "game/vehicle/speed_block_master.h"

#include "engine/core/time.h"
#include "game/vehicle/vehicle.h"

namespace {

constexpr float kVerticalForceScale = 80.0f;

}  // namespace

void SpeedBlockMaster::Recalculate() {
    const Vehicle& fitted = *vehicle;
    floaterCount = fitted.BoatWheelCount();
    gliderCount = fitted.GliderCount();

    power = addedWeight = tireWeightReduction = 0.0f;
    if (fitted.cockpit) Include(*fitted.cockpit);
    for (const auto& block : fitted.blocks) Include(*block);
    for (const auto& wheel : fitted.wheels) Include(*wheel);
    // Spare carrying capacity is lost, so the divisor never drops below baseWeight. Power 4,
    // weight 8 and reduction 3 give 12 / 15 = 0.8.
    carGeneratedForce = power * baseForce / (baseWeight + std::max(addedWeight - tireWeightReduction, 0.0f));
}

void SpeedBlockMaster::Include(const engine::Component& part) {
    const SpeedBlock& block = *part.Owner().Get<SpeedBlock>();
    (block.weight > 0.0f ? addedWeight : tireWeightReduction) += std::abs(block.weight);
    power += block.power;
}

float SpeedBlockMaster::GetForce() const {
    float force = carGeneratedForce * (1.0f + CurrentSpeedBuff());
    if (IsInWater()) {
        force = std::clamp(force, 0.0f, baseWaterForceClamp + floaterForceAllowance * float(floaterCount));
    }
    // The loss is 0.6 without gliders, 0.3 with one and 0.2 with two.
    if (inAir) force *= 1.0f - maxAirForceReduction / float(gliderCount + 1);
    return force;
}

float SpeedBlockMaster::GetVerticalForce() const {
    // Kept from going negative, as the fractional power below would give NaN.
    const float load = std::max(addedWeight - unpressedWeight - float(gliderCount), 0.0f);
    return (1.0f - lightnessBuff) * kVerticalForceScale * std::pow(load, 0.25f) / float(gliderCount + 2);
}

float SpeedBlockMaster::CurrentSpeedBuff() const {
    // Charge above 1 adds no drive but lasts longer.
    return engine::Clamp01(speedBuffCharge) * maxSpeedBuffMult;
}

void SpeedBlockMaster::AddSpeedBuffByModForThisFrame(const SpeedModifier& mod) {
    const float gain = mod.speedBuffChargeRate * engine::time::PhysicsStep();
    speedBuffCharge = engine::Clamp(speedBuffCharge + gain, 0.0f, mod.maxBuffFromThisBooster);
}

void SpeedBlockMaster::AddTireLightnessBuff(float charge) {
    lightnessBuff = std::clamp(lightnessBuff + charge, 0.0f, MAX_LIGHTNESS);
}

void SpeedBlockMaster::ReportBlockInWater(engine::Ref<SpeedBlock> block, bool inWater) {
    // Erasing first keeps a block from being listed twice when it is reported again.
    std::erase(blocksInWater, block);
    if (inWater) blocksInWater.push_back(block);
}

void SpeedBlockMaster::OnPhysicsStep() {
    const float dt = engine::time::Delta();
    speedBuffCharge =
        IsInWater() ? 0.0f : engine::MoveTowards(speedBuffCharge, 0.0f, speedBuffDecayRate * dt);
    lightnessBuff = engine::MoveTowards(lightnessBuff, 0.0f, lightnessBuffDecayRate * dt);
}
