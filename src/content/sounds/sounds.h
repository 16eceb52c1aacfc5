#pragma once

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
};

/// The clip of a sound, synthesised when it is first played. All are balanced for a volume of 1.
engine::AudioClipPtr ClipOf(Sound sound);

/// Whether effects may be heard: the player's effects switch, which the audio manager keeps. Effects that
/// loop on a source of their own ask it in every frame.
bool EffectsAllowed();

/// Plays a sound once, unless effects are switched off. Those that come in bursts vary a little in pitch,
/// which leaves the game's own random numbers alone.
void Play(Sound sound, float volume = 1.0f);

}  // namespace content
