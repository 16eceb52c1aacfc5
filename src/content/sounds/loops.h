#pragma once

#include "engine/audio/audio_clip.h"

// Sounds that are played over and over for as long as something goes on: each ends where it begins.
namespace content::loops {

/// Seconds of each.
constexpr float kEngineLength = 1.0f;
constexpr float kTyresOnRoadLength = 1.5f;
constexpr float kTyresOnGravelLength = 1.2f;
constexpr float kTyresInWaterLength = 2.0f;
constexpr float kWhirrLength = 1.0f;

/// A little two-stroke engine ticking over at 80 firings a second, heard at a pitch of 1. Its pitch is its
/// speed.
engine::AudioClip::Samples Engine();
/// The hum of rubber on asphalt.
engine::AudioClip::Samples TyresOnRoad();
/// Stones crunching and spitting under the wheels.
engine::AudioClip::Samples TyresOnGravel();
/// Wheels churning through a ford: a slosh with bubbles.
engine::AudioClip::Samples TyresInWater();
/// A blade or a drill spinning on its motor: a hum with a whine over it, which wobbles as the blade turns.
engine::AudioClip::Samples Whirr();

}  // namespace content::loops
