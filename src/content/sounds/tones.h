#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

namespace content {

enum class Wave {
    Sine,
    Chime,  ///< A sine with a few bright overtones, like a toy xylophone.
    Reed,   ///< Odd harmonics: a square wave without its harshness.
    Buzz,   ///< Every harmonic, falling away: a soft sawtooth, like a kazoo or a groan.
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
    float vibrato = 0.0f;      ///< The fraction by which its pitch wavers up and down.
    float vibratoRate = 6.0f;  ///< Hertz.
};

/// The frequency of the note this many semitones above middle C.
float Note(int semitones);

/// How many samples `Synthesise` makes of the tones.
std::size_t SampleCount(std::span<const Tone> tones);
/// Mixes the tones and scales the result so that its loudest sample is `peak`. The seed sets the noise.
engine::AudioClip::Samples Synthesise(std::span<const Tone> tones, float peak, std::uint64_t seed = 0);

/// Scales the samples so that the loudest is `peak`.
void Normalise(engine::AudioClip::Samples& samples, float peak);

/// Turns sound that runs `overlap` samples past the length of a loop into a loop without a seam: the overlap
/// is faded into the beginning, and cut off.
void CloseLoop(engine::AudioClip::Samples& samples, std::size_t overlap);

/// White noise through a one-pole low-pass at `hertz`, about as loud whatever it lets by.
class MuffledNoise {
public:
    MuffledNoise(float hertz, std::uint64_t seed);
    float Next();

private:
    float openness;
    float muffledOnce = 0.0f;
    float muffledTwice = 0.0f;
    engine::RandomSource random;
};

}  // namespace content
