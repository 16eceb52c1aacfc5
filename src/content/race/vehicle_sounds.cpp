/*
 * Turns the state of the driving vehicle into sound, frame by frame. `VehicleSounds` keeps five
 * loops whose volume and pitch it steers from speed, throttle and surface, and plays single sounds
 * for jumps and landings. `ZombieChoir` shares a few voices among the zombies that were listed
 * through `ListAsGroaning`. Both look up the `CarController` on their own object, so they belong
 * on the vehicle. Both fall silent when effects are not allowed or the car has not started; after
 * the race the loops fade, while the groans stop at once.
 */
#include "content/race/vehicle_sounds.h"

#include <algorithm>
#include <cmath>

#include "content/levels/track.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/combat/zombie_behaviour.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/vehicle/speed_block_master.h"
#include "game/vehicle/weapon.h"
#include "game/vehicle/wheel.h"
#include "modules/stats/health_stat_controller.h"

namespace content {
namespace {

/// Units a second that count as flat out for the sounds: about the top speed of a well-built vehicle.
constexpr float kFullSpeed = 30.0f;
constexpr float kEngineLevel = 0.7f;
constexpr float kTyreLevel = 0.45f;
constexpr float kWhirrLevel = 0.3f;
/// Seconds in which the engine's note goes most of the way to a new one, rising and falling.
constexpr float kRevUp = 0.18f;
constexpr float kRevDown = 0.45f;
// Also the time in which `speed` follows the real speed, so raising it makes engine, tyres and
// blades all react later.
constexpr float kSurfaceChange = 0.08f;
/// Seconds over which all falls quiet once the race is over.
constexpr float kFadeOut = 2.0f;
/// A jump is a take-off at this many units a second upwards; a landing comes after this long in the air.
constexpr float kJumpRise = 3.0f;
constexpr float kAirTimeForLanding = 0.3f;
constexpr float kHardestLanding = 14.0f;  ///< Units a second downwards that are heard at full volume.

// Shared by all choirs, and filled from outside them. Entries whose zombie is gone stay until
// `StartOne` sweeps them out.
engine::Static<engine::Refs<ZombieBehaviour>> groaning;
// Its own generator with a fixed seed, so draws made here take nothing from the engine's common
// source.
engine::Static<engine::RandomSource> choices([] { return engine::RandomSource(7); });

/// Moves towards `to`, most of the way in `seconds`.
float Approach(float from, float to, float seconds, float dt) {
    // The exponential makes the result independent of the frame rate: two steps of half the length
    // land where one whole step does. After `seconds` about 63% of the gap is closed; a frame of
    // 0.016 s at 0.18 closes about 8.5%. With `dt` at zero nothing moves.
    return engine::Lerp(from, to, 1.0f - std::exp(-dt / seconds));
}

engine::AudioSource& AddLoop(engine::SceneObject& vehicle, const char* name, Sound sound) {
    return vehicle.AddChild(name).Add<engine::AudioSource>([sound](engine::AudioSource& source) {
        source.clip = ClipOf(sound);
        source.loop = true;
        source.volume = 0.0f;
    });
}

/// Keeps a loop going while it is to be heard, and stops it while it is not, so that it holds no voice.
void Sustain(engine::AudioSource& source, float volume, float pitch) {
    source.volume = volume;
    source.pitch = pitch;
    // A threshold and not zero, because `Approach` comes ever closer to zero without quite
    // arriving, and the loop would hold its voice.
    if (volume <= 0.001f) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

bool IsGroaning(const ZombieBehaviour& zombie) {
    // A zombie without a health controller counts as alive.
    const auto& health = zombie._healthStatController;
    return zombie.IsActiveAndEnabled() && (!health || health->IsAlive());
}

}  // namespace

EngineNote EngineNoteAt(float speed, bool throttle, bool inAir) {
    speed = engine::Clamp01(speed);
    // At half speed on the ground the open throttle gives a pitch of 0.85 + 0.55 = 1.4 and a
    // volume of 0.86 * 0.7 = 0.60. Coasting at that speed gives 0.92 and 0.36.
    float revs = throttle ? 0.85f + 1.1f * speed : 0.72f + 0.4f * speed;
    if (throttle && inAir) revs += 0.35f;  // Nothing to push against, so it races.
    const float volume = throttle ? 0.72f + 0.28f * speed : 0.42f + 0.18f * speed;
    return {revs, volume * kEngineLevel};
}

// The order matters: `fade` and `speed` are brought up to date first, because the steps below read
// them from the members.
void VehicleSounds::OnFrame() {
    const float dt = engine::time::Delta();
    if (!car) car = Owner().Get<CarController>();
    if (!EffectsAllowed() || !car || !car->CarStarted()) return Silence();
    // Full at once while the race runs, then down by half a second's share of 0.5 for each second
    // after it. As it starts at zero, a car that has started before the race is initialized stays
    // silent.
    fade = car->raceInitialized ? 1.0f : std::max(0.0f, fade - dt / kFadeOut);
    if (fade <= 0.0f) return Silence();

    const Surface surface = Underneath(*car);
    // The absolute value lets rolling backwards sound like rolling forwards.
    speed = Approach(speed, engine::Clamp01(std::abs(car->carVelocity.z) / kFullSpeed), kSurfaceChange, dt);
    Drive(*car, dt);
    Roll(surface, speed, dt);
    Leap(*car, surface, dt);
    Spin(dt);
}

VehicleSounds::Surface VehicleSounds::Underneath(const CarController& car) const {
    // Air comes first, so a vehicle that flies over a ford or gravel has no tyre sound. Water then
    // wins over gravel, and one wet wheel is enough.
    if (car.speedBlockMaster && car.speedBlockMaster->inAir) return Surface::Air;
    if (AssembleManager::Instance) {
        for (const auto& wheel : AssembleManager::Instance->wheels) {
            if (wheel && wheel->InWater()) return Surface::Water;
        }
    }
    const glm::vec3 here = GetTransform().Position();
    // The distance is measured in all three dimensions, so height counts too. Without patches the
    // answer is road.
    const bool rough = std::ranges::any_of(
        gravel, [&](const Patch& patch) { return glm::distance(here, patch.centre) < patch.radius; });
    return rough ? Surface::Gravel : Surface::Road;
}

void VehicleSounds::Drive(const CarController& car, float dt) {
    const bool throttle = car.raceInitialized && car.InputVertical() > 0.0f;
    const bool inAir = car.speedBlockMaster && car.speedBlockMaster->inAir;
    const EngineNote wanted = EngineNoteAt(speed, throttle, inAir);
    // The note climbs faster than it sinks; the volume below uses the quicker time both ways.
    heard.pitch = Approach(heard.pitch, wanted.pitch, wanted.pitch > heard.pitch ? kRevUp : kRevDown, dt);
    heard.volume = Approach(heard.volume, wanted.volume, kRevUp, dt);
    Sustain(*engineLoop, heard.volume * fade, heard.pitch);
}

void VehicleSounds::Roll(Surface surface, float rolling, float dt) {
    // The root brings the tyres in early: at a speed of 0.265 the inverse lerp gives 0.25, and the
    // level is already half of its top.
    const float level = kTyreLevel * fade * std::sqrt(engine::InverseLerp(0.02f, 1.0f, rolling));
    const float pitch = 0.8f + 0.45f * rolling;
    const auto follow = [&](engine::AudioSource& source, Surface on, float share) {
        // The source's own volume serves as the smoothed state, so a change of surface crossfades:
        // the old loop sinks while the new one swells. In the air no loop matches, and all three
        // sink.
        const float volume =
            Approach(source.volume, surface == on ? level * share : 0.0f, kSurfaceChange, dt);
        Sustain(source, volume, pitch);
    };
    follow(*onRoad, Surface::Road, 0.8f);
    follow(*onGravel, Surface::Gravel, 1.0f);
    follow(*inWater, Surface::Water, 1.0f);
}

void VehicleSounds::Leap(const CarController& car, Surface surface, float dt) {
    const float rise = car.rb->Velocity().y;
    sinceJump += dt;
    if (surface == Surface::Air) {
        // Tested only in the first frame off the ground, while `airTime` is still zero. The pause
        // of a second keeps a bumpy road from setting off a string of jumps; `sinceJump` starts at
        // 10 so that the first one counts.
        if (airTime == 0.0f && rise > kJumpRise && sinceJump > 1.0f) {
            Play(Sound::Jump, 0.8f);
            sinceJump = 0.0f;
        }
        airTime += dt;
        // The peak is remembered because the ground may already have stopped the fall by the frame
        // that sees the landing. A fall of 7 is then heard at 0.5, one of 2 at the floor of 0.35.
        fall = std::max(fall, -rise);
        return;
    }
    if (airTime > kAirTimeForLanding)
        Play(Sound::Landing, engine::Clamp(fall / kHardestLanding, 0.35f, 1.0f));
    // Reset on the ground in any case, or the next take-off would not be recognised.
    airTime = 0.0f;
    fall = 0.0f;
}

/// Weapons that spin do so all race long, and are heard the more the more of them there are.
void VehicleSounds::Spin(float dt) {
    // Counting twice a second is enough, as weapons are seldom lost. Without a garage the timer
    // stays run down, so the count happens as soon as there is one.
    if ((untilRecount -= dt) <= 0.0f && AssembleManager::Instance) {
        untilRecount = 0.5f;
        spinning = static_cast<int>(
            std::ranges::count_if(AssembleManager::Instance->weapons, [](const auto& weapon) {
                return weapon && weapon->weaponType == WeaponType::Melee && weapon->assembled &&
                       !weapon->isKnockedOff && weapon->Owner().template GetInChildren<engine::Animator>();
            }));
    }
    // One weapon gives 0.6, two give 0.8, and three or more give the full level. With none the
    // formula still yields a value, which the next line replaces with zero.
    const float volume = kWhirrLevel * fade * std::min(1.0f, 0.6f + 0.2f * static_cast<float>(spinning - 1));
    Sustain(*blades, spinning > 0 ? volume : 0.0f, 0.95f + 0.15f * speed);
}

void VehicleSounds::Silence() {
    for (const auto& source : {engineLoop, onRoad, onGravel, inWater, blades}) {
        // Loops may not be set yet, hence the check.
        if (source) Sustain(*source, 0.0f, 1.0f);
    }
    // The engine then swells from nothing when it is next heard, instead of jumping in at its old
    // volume.
    heard.volume = 0.0f;
}

// The voices are made once and reused, so at most `kVoices` groans sound together.
void ZombieChoir::OnCreate() {
    for (int i = 0; i < kVoices; ++i) {
        auto& source = Owner().AddChild("Groan").Add<engine::AudioSource>();
        source.range = kRange;
        voices.push_back({source, {}});
    }
}

void ZombieChoir::OnFrame() {
    const CarController* const car = Owner().Get<CarController>().Get();
    const bool racing = car && car->CarStarted() && car->raceInitialized;
    if (!EffectsAllowed() || !racing) {
        for (Voice& voice : voices) voice.source->Stop();
        return;
    }
    // Before a new groan is started, so that a voice whose zombie has just died is free for it in
    // the same frame.
    for (Voice& voice : voices) Follow(voice);
    untilNext -= engine::time::Delta();
    if (untilNext > 0.0f) return;
    // Drawn again even if `StartOne` finds no voice or no zombie, so a failed try also waits its
    // turn.
    untilNext = choices->Range(0.35f, 1.0f);
    StartOne();
}

void ZombieChoir::Follow(Voice& voice) {
    if (!voice.source->IsPlaying()) return;
    if (!voice.zombie || !IsGroaning(*voice.zombie)) {
        voice.source->Stop();
        return;
    }
    voice.source->GetTransform().SetPosition(voice.zombie->GetTransform().Position());
}

void ZombieChoir::StartOne() {
    const auto free =
        std::ranges::find_if(voices, [](const Voice& voice) { return !voice.source->IsPlaying(); });
    if (free == voices.end()) return;
    // Must precede the loop below, which dereferences the entries.
    std::erase_if(*groaning, [](const engine::Ref<ZombieBehaviour>& zombie) { return !zombie; });

    const glm::vec3 ear = GetTransform().Position();
    // 24 of the 30 units, so a groan does not start at the very edge, where it could hardly be
    // heard.
    const float reach = 0.8f * kRange;
    engine::Refs<ZombieBehaviour> near;
    for (const auto& zombie : *groaning) {
        // A voice that has ended still names its last zombie, which is passed over until that
        // voice takes another.
        const bool voiced = std::ranges::any_of(voices, [&](const Voice& v) { return v.zombie == zombie; });
        if (!voiced && IsGroaning(*zombie) && glm::distance(zombie->GetTransform().Position(), ear) < reach)
            near.push_back(zombie);
    }
    if (near.empty()) return;
    // The nearer of two drawn at random, so that those close by are heard most.
    const auto draw = [&] { return near[static_cast<std::size_t>(choices->Range(0, int(near.size())))]; };
    // Both draws may give the same zombie, and must when there is only one. With two candidates
    // the nearer is chosen three times in four.
    const auto a = draw(), b = draw();
    const auto distance = [&](const engine::Ref<ZombieBehaviour>& z) {
        return glm::distance(z->GetTransform().Position(), ear);
    };
    free->zombie = distance(a) < distance(b) ? a : b;

    engine::AudioSource& source = *free->source;
    source.GetTransform().SetPosition(free->zombie->GetTransform().Position());
    source.clip = AnyClipOf(Sound::Groan);
    source.pitch = VariedPitch(Sound::Groan);
    source.volume = choices->Range(0.6f, 1.0f);
    source.Play();
}

// Does not look for duplicates: a zombie listed twice would be drawn twice as often.
void ListAsGroaning(ZombieBehaviour& zombie) {
    groaning->emplace_back(zombie);
}

void AddVehicleSounds(engine::SceneObject& vehicle, const Track& track) {
    constexpr float kPatchSpacing = 2.0f;
    PrepareSounds();
    vehicle.Add<engine::AudioListener>();
    vehicle.Add<VehicleSounds>([&](VehicleSounds& added) {
        for (const Track::Ford& ford : track.Fords()) {
            // A ford from 10 to 15 gets patches at 10, 12 and 14. Their radius exceeds half the
            // spacing, so neighbours overlap and leave no gap along the middle of the road.
            for (float distance = ford.from; distance <= ford.to; distance += kPatchSpacing) {
                const Track::Section section = track.SectionAt(distance);
                added.gravel.push_back({section.centre, section.halfWidth + 1.0f});
            }
        }
        added.engineLoop = AddLoop(vehicle, "Engine sound", Sound::Engine);
        added.onRoad = AddLoop(vehicle, "Tyres on road", Sound::TyresOnRoad);
        added.onGravel = AddLoop(vehicle, "Tyres on gravel", Sound::TyresOnGravel);
        added.inWater = AddLoop(vehicle, "Tyres in water", Sound::TyresInWater);
        added.blades = AddLoop(vehicle, "Blades", Sound::Whirr);
    });
    vehicle.Add<ZombieChoir>();
}

}  // namespace content
