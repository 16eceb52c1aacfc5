/*
 * Runs particle systems on a test engine's clock and counts what is alive after a given time. The
 * cases cover emission, stopping and clearing through a hierarchy, deactivation at the end, and
 * independence from the game's random numbers.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// Emits a single burst of five per cycle of 0.1 seconds, so the count shows directly whether
// another cycle has begun.
ParticleSystem& AddPuff(SceneObject& object, float lifetime) {
    return object.Add<ParticleSystem>([&](ParticleSystem& puff) {
        puff.duration = 0.1f;
        puff.bursts = {{5}};
        puff.lifetime = {lifetime};
    });
}

TEST(ParticleSystem, EmitsItsRateAndBurstsInEachCycleUpToItsLimit) {
    const struct {
        bool looping;
        int limit;
        int expected;
    } cases[] = {{false, 256, 10 + 7}, {true, 256, 22 + 3 * 3 + 2 * 4}, {true, 20, 20}};
    for (const auto& c : cases) {
        test::TestEngine game;
        auto& particles = CreateObject("Smoke").Add<ParticleSystem>();
        particles.rate = 10.01f;
        particles.bursts = {{3}, {4, 0.5f}};
        particles.lifetime = {10};
        particles.looping = c.looping;
        particles.maxParticles = c.limit;
        game.Run(2.25f);
        EXPECT_EQ(particles.ParticleCount(), c.expected);
        EXPECT_EQ(particles.IsEmitting(), c.looping);
    }
}

TEST(ParticleSystem, StoppingLetsParticlesLiveOnAndClearingDoesNot) {
    test::TestEngine game;
    ParticleSystem& parent = AddPuff(CreateObject("Puff"), 1);
    ParticleSystem& child = AddPuff(parent.Owner().AddChild("Sparks"), 1);
    child.looping = true;
    game.Step();
    parent.Stop();
    game.Run(0.5f);
    // The child loops every 0.1 seconds, so a count still at five shows that stopping the parent
    // stopped it too.
    EXPECT_EQ(child.ParticleCount(), 5);

    parent.Clear();
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    game.Step();
    EXPECT_EQ(child.ParticleCount(), 5);

    time::SetScale(0);
    // Twice the particles' lifetime passes, but at a time scale of 0 they do not age.
    game.Run(2);
    EXPECT_EQ(parent.ParticleCount(), 5);
}

TEST(ParticleSystem, DeactivatesAfterTheLastParticleBelowItAndPlaysAgainWhenReused) {
    test::TestEngine game;
    SceneObject& effect = CreateObject("Puff");
    AddPuff(effect, 0.2f).finishAction = ParticleSystem::FinishAction::Deactivate;
    AddPuff(effect.AddChild("Sparks"), 1);
    for (int use = 0; use < 2; ++use) {
        effect.SetActive(true);
        // The parent's own particles are gone after 0.2 seconds, but the child's live for 1. The
        // object must therefore be active at 0.9 and inactive at 1.1, in the second use as in the
        // first.
        game.Run(0.9f);
        EXPECT_TRUE(effect.IsActive());
        game.Run(0.2f);
        EXPECT_FALSE(effect.IsActive());
    }
}

TEST(ParticleSystem, LeavesTheGamesRandomNumbersAlone) {
    test::TestEngine game;
    // A copy of the generator's state; if the particles drew from the shared source, its next
    // value would differ from the copy's.
    RandomSource untouched = random::Source();
    AddPuff(CreateObject("Puff"), 1);
    game.Step(5);
    EXPECT_EQ(random::Value(), untouched.Value());
}

}  // namespace
}  // namespace engine
