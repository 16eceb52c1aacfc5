/*
 * Turns wheel impacts into decaying ripples that other code can sample at a point. Each accepted
 * impact adds a wave; every frame the waves are weakened, the faint ones are dropped and then the
 * update event is raised, so its listeners sample the current set. Samples add up all waves that
 * have reached the point.
 */
#include "game/race/car_bounce_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/race/race_initializer.h"

namespace {

constexpr float kUsualWheelCount = 4.0f;

/// A development aid.
void BreakRandomBlock() {
    const auto& blocks = AssembleManager::Instance->blocks;
    if (!CarController::Instance->raceInitialized || blocks.empty()) return;
    Block& block = *blocks[engine::random::Range(0, static_cast<int>(blocks.size()))];
    engine::log::Info("({}, {})", block.location.x, block.location.y);
    block.OnPartCriticalDamage(/*flushOldCriticalParts=*/true);
}

}  // namespace

void CarBounceController::ReportNewImpact(glm::vec3 point, float startAmplitude) {
    const float now = engine::time::Now();
    if (now - RaceInitializer::Instance->RaceStartTime() < BOUNCE_BLOCK_TIME) return;
    const auto& wheels = AssembleManager::Instance->wheels;
    if (startAmplitude < minAmplitude || wheels.empty()) return;

    // Four wheels give 1 whatever the power; with a power of 0.5, sixteen wheels give 0.5.
    const float share = std::pow(kUsualWheelCount / float(wheels.size()), tireCountAveragingPower);
    const float amplitude = baseAmplitudeMult * engine::Clamp(startAmplitude, 0.0f, maxAmplitude) * share;
    waves.push_back({.origin = {point.x, point.z}, .iniA = amplitude, .A = amplitude, .impactTime = now});
}

float CarBounceController::GetParticleOffset(glm::vec3 point, float stiffness) const {
    float sum = 0.0f;
    for (const BounceWave& wave : waves) {
        const float distance = glm::distance(wave.origin, glm::vec2(point.x, point.z));
        const float front = waveSpeed * (engine::time::Now() - wave.impactTime);
        // The sine is zero at the front itself, so a point starts to move without a jump when the
        // wave arrives.
        if (distance <= front) sum += wave.A * std::sin((distance - front) * 2.0f * engine::kPi / lambda);
    }
    return sum * stiffness;
}

void CarBounceController::OnFrame() {
    for (BounceWave& wave : waves) {
        // Computed from the first amplitude and the wave's age, not from the last frame's value,
        // so the frame rate does not alter the decay.
        wave.A = wave.iniA * std::exp2(-(engine::time::Now() - wave.impactTime) / amplitudeHalfLife);
    }
    std::erase_if(waves, [this](const BounceWave& wave) { return wave.A < discardApmlitude; });
    onBounceUpdate.Raise();
    if (engine::input::KeyWentDown(engine::Key::Space)) BreakRandomBlock();
}
