#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

class CarController;
class ZombieBehaviour;

namespace content {

class Track;

/// How the engine sounds: its loop's pitch and volume.
struct EngineNote {
    float pitch = 1.0f;
    float volume = 0.0f;
};

/// At a speed from 0 (standing) to 1 (flat out), with the throttle open or closed. Coasting, it falls back
/// towards its idle, however fast the vehicle still rolls.
EngineNote EngineNoteAt(float speed, bool throttle, bool inAir);

/// The sounds of driving, on the vehicle: the engine, the tyres on what they touch, the jumps and landings,
/// and the zombies groaning about it. The vehicle is the listener, so what is near it is heard loudest.
class VehicleSounds final : public engine::Component {
public:
    /// Rough ground: the banks and beds of the fords, as points along them with the road's half width there.
    struct Patch {
        glm::vec3 centre;
        float radius;
    };
    std::vector<Patch> gravel;

    engine::Ref<engine::AudioSource> engineLoop;
    engine::Ref<engine::AudioSource> onRoad;
    engine::Ref<engine::AudioSource> onGravel;
    engine::Ref<engine::AudioSource> inWater;
    engine::Ref<engine::AudioSource> blades;  ///< Of the spinning weapons.

protected:
    void OnFrame() override;

private:
    enum class Surface { Air, Road, Gravel, Water };

    Surface Underneath(const CarController& car) const;
    void Drive(const CarController& car, float dt);
    void Roll(Surface surface, float speed, float dt);
    void Leap(const CarController& car, Surface surface, float dt);
    void Spin(float dt);
    void Silence();

    engine::Ref<CarController> car;
    float speed = 0.0f;  ///< Smoothed, from 0 to 1.
    EngineNote heard;
    float airTime = 0.0f;  ///< Game seconds off the ground.
    float fall = 0.0f;     ///< The fastest that it came down, units a second.
    float sinceJump = 10.0f;
    float fade = 0.0f;          ///< Of everything, from 0 to 1, after the race.
    int spinning = 0;           ///< Spinning weapons still on the vehicle.
    float untilRecount = 0.0f;  ///< Game seconds.
};

/// Lets zombies groan near the listener, a few at a time, each from where it stands.
class ZombieChoir final : public engine::Component {
public:
    static constexpr int kVoices = 3;
    static constexpr float kRange = 30.0f;  ///< World units at which a groan has faded away.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        engine::Ref<ZombieBehaviour> zombie;
    };

    void Follow(Voice& voice);
    void StartOne();

    std::vector<Voice> voices;
    float untilNext = 1.0f;  ///< Game seconds.
};

/// Lets the zombie be one of those that groan.
void ListAsGroaning(ZombieBehaviour& zombie);

/// Adds the sounds of driving to the vehicle, with the rough ground of the track.
void AddVehicleSounds(engine::SceneObject& vehicle, const Track& track);

}  // namespace content
