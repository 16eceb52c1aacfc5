/*
 * Simulates particles from birth to death and deals with systems that have run out. In the effects
 * phase each playing system moves its particles and then emits what is due; finished ones are
 * gathered and dealt with after that loop. `Play`, `Stop` and `Clear` also reach the systems on
 * child objects, while `Emit` feeds one system. `StartCycle` and `Emit` set `awaitingFinish`, and
 * finishing or disabling clears it, so a run finishes at most once.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Units per second squared that a particle whose `gravity` is 1 gains downward, as a body does.
constexpr float kFall = -physics::kGravity.y;
/// Keeps a looping system with no duration from cycling for ever within one frame.
constexpr float kShortestCycle = 0.01f;

/// Evenly spread over the cap that lies within `spread` degrees of forward.
glm::vec3 DirectionInCone(float spread, RandomSource& random) {
    // Equal steps in height cut equal areas from a sphere, so the cosine is drawn evenly; drawing
    // the angle evenly would crowd the axis. A spread of 90 covers half the sphere.
    const float ahead = random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float aside = std::sqrt(std::max(0.0f, 1.0f - ahead * ahead));
    const float turn = random.Range(0.0f, 2.0f * kPi);
    return {aside * std::cos(turn), aside * std::sin(turn), ahead};
}

}  // namespace

/// Advances the enabled particle systems, once everything that carries one has moved.
class ParticleSimulation final : public System {
public:
    Refs<ParticleSystem> systems;
    std::uint64_t nextSeed = 1;

    void Run(Phase phase) override {
        if (phase != Phase::Effects) return;
        Refs<ParticleSystem> spent;
        for (const Ref<ParticleSystem>& system : systems) {
            if (system->IsPlaying()) system->Advance(time::Delta());
            if (system->awaitingFinish && !system->IsPlaying()) spent.push_back(system);
        }
        // Finishing runs hooks, which may enable or destroy any system.
        for (const Ref<ParticleSystem>& system : spent) {
            if (system) system->FinishIfDue();
        }
    }
};

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->StartCycle();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // What goes beyond `maxParticles` is dropped, not owed for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) particles.push_back(NewParticle());
    // Set here as well, so that a system fed only by direct calls also comes to its finish.
    awaitingFinish = true;
}

void ParticleSystem::OnCreate() {
    random = RandomSource(Use<ParticleSimulation>().nextSeed++);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Use<ParticleSimulation>().systems.emplace_back(this);
    if (playOnEnable) StartCycle();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    std::erase(Use<ParticleSimulation>().systems, Ref(this));
    particles.clear();
    emitting = false;
    // A system that is disabled in mid-run thus skips its finish action.
    awaitingFinish = false;
}

void ParticleSystem::StartCycle() {
    // Playing a system that still emits does not restart its cycle. One that was stopped starts
    // again from 0, and its older particles live on.
    if (emitting || !IsEnabled() || !Owner().IsActive()) return;
    emitting = true;
    awaitingFinish = true;
    cycleTime = 0.0f;
    owed = 0.0f;
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    // Moving comes first, so that new particles are first seen where they were born, at age 0.
    MoveParticles(seconds);
    EmitDue(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Local particles turn with the object, so the world's down is expressed in its space.
    const glm::vec3 down = worldSpace ? -kUp : GetTransform().DirectionToLocal(-kUp);
    const glm::vec3 fall = down * (kFall * gravity * seconds);
    for (Particle& particle : particles) {
        // Dividing lets drag slow a particle but not reverse it, however long the step: at drag 2,
        // a speed of 10 falls to 5 in half a second, and in a whole second to 3.3, where
        // subtracting 2 x 10 would give -10.
        particle.velocity = (particle.velocity + fall) / (1.0f + drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float cycle = std::max(duration, kShortestCycle);
    while (emitting && seconds > 0.0f) {
        // A long frame is split where cycles end: with a duration of 1, at 0.8, half a second
        // becomes a step of 0.2 and, if looping, one of 0.3 in the next cycle.
        const bool endsCycle = seconds >= cycle - cycleTime;
        const float step = endsCycle ? std::max(cycle - cycleTime, 0.0f) : seconds;
        for (const Burst& burst : bursts) {
            // The step includes its start but not its end, so a burst on the seam between two
            // frames fires once.
            if (burst.time >= cycleTime && burst.time < cycleTime + step) Emit(burst.count);
        }
        // The fraction is carried over: at rate 10, steps of 0.25 give 2.5 and emit 2, then 0.5 +
        // 2.5 and emit 3.
        owed += rate * step;
        Emit(FloorToInt(owed));
        owed = glm::fract(owed);

        seconds -= step;
        cycleTime = endsCycle ? 0.0f : cycleTime + step;
        emitting = looping || !endsCycle;
    }
}

void ParticleSystem::FinishIfDue() {
    // Another system's finish in the same pass may have disabled this one and cleared the mark.
    if (!awaitingFinish) return;
    // An action affects the whole object, so it waits for the systems on its children too. The
    // mark stays set, and the next frame tries again.
    if (finishAction != FinishAction::Nothing &&
        std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(),
                            [](const auto& system) { return system->IsPlaying(); })) {
        return;
    }
    // Cleared before acting, since a hook may start the system again and set it anew.
    awaitingFinish = false;
    if (finishAction == FinishAction::Deactivate) Owner().SetActive(false);
    if (finishAction == FinishAction::Destroy) Destroy(Owner());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const glm::vec3 inBox{random.Value(), random.Value(), random.Value()};
    const glm::vec3 direction = DirectionInCone(spread, random);
    Particle particle{
        .position = (inBox - 0.5f) * box + random.InsideUnitSphere() * radius,
        .velocity = direction * Pick(speed),
        .axis = random.OnUnitSphere(),
        .color = startColor,
        .size = Pick(size),
        .spin = Pick(spin),
        .lifetime = Pick(lifetime),
    };
    // Particles that do not spin keep their default angle.
    if (particle.spin != 0.0f) particle.angle = random.Range(0.0f, 360.0f);
    if (!palette.empty()) particle.color = startColor * palette[random.Range(0, int(palette.size()))];
    // Converted once, at birth, so these particles stay behind when the object moves on; local
    // ones follow it through the matrix in `Submit`.
    if (worldSpace) {
        particle.position = GetTransform().PointToWorld(particle.position);
        particle.velocity = GetTransform().DirectionToWorld(particle.velocity);
    }
    return particle;
}

}  // namespace engine
