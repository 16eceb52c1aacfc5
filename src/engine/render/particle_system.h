#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;

/// Throws out short-lived specks: smoke, sparks, splashes, confetti. It runs on game time, with or without a
/// window, and draws nothing from the game's random numbers. Playing, stopping and clearing also reach the
/// systems below it in the hierarchy. Deactivating it clears it.
class ParticleSystem : public Drawable {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0.0f;
        float high = low;
    };
    struct Burst {
        int count = 0;
        float time = 0.0f;  ///< Seconds into each cycle.
    };
    /// What happens to the object once the emission is over and the last particle, here or below, has gone.
    enum class FinishAction { Nothing, Deactivate, Destroy };

    bool playOnEnable = true;
    bool looping = false;
    float duration = 1.0f;  ///< Seconds that one cycle of emission lasts.
    float rate = 0.0f;      ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 256;
    FinishAction finishAction = FinishAction::Nothing;

    /// Degrees by which a particle's direction may stray from the object's forward; 180 is all round.
    float spread = 180.0f;
    float radius = 0.0f;  ///< Of the ball in which particles are born.
    glm::vec3 box;        ///< The size of a box over which that ball's centre is scattered.
    /// Whether particles stay behind when the object moves. Otherwise they move, turn and scale with it.
    bool worldSpace = true;

    Range lifetime{1.0f};  ///< Seconds.
    Range speed{3.0f};
    Range size{0.3f};  ///< A billboard's width, or a mesh's scale.
    Range spin;        ///< Degrees a second. A particle that spins starts at a random angle.
    Color startColor;
    std::vector<Color> palette;  ///< If there is one, each particle multiplies its colour by a random entry.

    float gravity = 0.0f;  ///< 1 falls like a body; below 0 it rises.
    /// Per second. A steady acceleration ends at that over this, and a drag of 1 takes about 63 % of the
    /// speed in a second.
    float drag = 0.0f;
    /// Factors on the size and the colour, from birth at 0 to death at 1.
    Curve sizeOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife;

    /// Drawn, tumbling, for each particle. Without one, particles are squares that face the camera.
    std::shared_ptr<const Mesh> mesh;
    /// Without one, meshes are lit and opaque, and billboards are soft discs blended as `blend` says.
    std::shared_ptr<Material> material;
    Blend blend = Blend::Alpha;

    /// Starts a cycle, unless it is emitting already. On an inactive object it does nothing.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Adds particles at once, to this system alone.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// Whether it is emitting or still has particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec3 axis;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void StartCycle();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void FinishIfDue();
    Particle NewParticle();
    const Material& CurrentMaterial() const;
    float Pick(Range range) { return random.Range(range.low, range.high); }

    std::vector<Particle> particles;
    RandomSource random;
    bool emitting = false;
    bool awaitingFinish = false;
    float cycleTime = 0.0f;
    float owed = 0.0f;  ///< The fraction of a particle that the rate has earned.
    std::shared_ptr<Mesh> geometry;
};

}  // namespace engine
