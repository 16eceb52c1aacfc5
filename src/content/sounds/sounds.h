#pragma once

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"

namespace content {

enum class Sound {
    GunShot,
    MachineGun,
    Rocket,
    Explosion,
    Crash,
    ZombieSplat,
    PartFall,
    Coin,
    Click,
    PartSnap,
    Purchase,
    Boost,
    Splash,
    Win,
    Lose,
    CoinLand,
    Jump,
    Landing,
    PickUp,
    Refuse,
    Groan,
    Knock,
    // Loops, for a source of their own.
    Engine,
    TyresOnRoad,
    TyresOnGravel,
    TyresInWater,
    Whirr,
};
inline constexpr Sound kLastSound = Sound::Whirr;

/// The clip of a sound, synthesised when a device first asks for it. All are balanced for a volume of 1.
engine::AudioClipPtr ClipOf(Sound sound);
/// One of its variants, if it has several, chosen at random.
engine::AudioClipPtr AnyClipOf(Sound sound);
/// A pitch near 1 for one playing, as far from it as the sound varies.
float VariedPitch(Sound sound);

/// Makes every sound now, where there is a device to hear them on, so that none is made in the frame that
/// first plays it. Some 50 ms, once.
void PrepareSounds();

/// Whether effects may be heard: the player's effects switch, which the audio manager keeps. Effects that
/// loop on a source of their own ask it in every frame.
bool EffectsAllowed();

/// Plays a sound once, unless effects are switched off. Those that come in bursts vary a little in pitch,
/// level and make, which leaves the game's own random numbers alone.
void Play(Sound sound, float volume = 1.0f);
/// The same, faded by the distance from the listener: to nothing at `range` world units.
void Play(Sound sound, float volume, glm::vec3 place, float range);

}  // namespace content
