#pragma once

#include <span>

#include "engine/audio/audio_clip.h"

namespace content {

enum class Wave {
    Sine,
    Chime,  ///< A sine with a few bright overtones, like a toy xylophone.
    Reed,   ///< Odd harmonics: a square wave without its harshness.
    Noise,  ///< Its frequency is the one above which it is muffled.
};

/// One voice of a sound: it swells over its attack, then dies away to nothing at the end of its length.
struct Tone {
    Wave wave = Wave::Sine;
    float from = 440.0f;  ///< Hertz at its start.
    float to = from;      ///< Hertz at its end; it glides there evenly in pitch.
    float length = 0.2f;  ///< Seconds.
    float level = 1.0f;   ///< Relative to the other tones of the sound.
    float start = 0.0f;   ///< Seconds into the sound.
    float attack = 0.003f;
};

/// The frequency of the note this many semitones above middle C.
float Note(int semitones);

/// How many samples `Synthesise` makes of the tones.
std::size_t SampleCount(std::span<const Tone> tones);
/// Mixes the tones and scales the result so that its loudest sample is `peak`.
engine::AudioClip::Samples Synthesise(std::span<const Tone> tones, float peak);

}  // namespace content
