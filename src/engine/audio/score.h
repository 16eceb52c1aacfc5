#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// A note of a score, timed in beats.
struct ScoreNote {
    float beat = 0.0f;
    float beats = 1.0f;  ///< How long it is held.
    int key = 60;        ///< A MIDI key: 60 is middle C, and each step a semitone.
    int velocity = 96;   ///< From 1 to 127.
};

/// One instrument's line.
struct ScorePart {
    int program = 0;     ///< A General MIDI instrument, counted from 0; ignored for drums.
    bool drums = false;  ///< Keys are the General MIDI drum kit's.
    int volume = 100;    ///< From 0 to 127.
    int reverb = 40;     ///< From 0 to 127.
    std::vector<ScoreNote> notes;
};

/// Music that loops: what rings on past its end is heard at its start.
struct Score {
    float beatsPerMinute = 120.0f;
    float beats = 128.0f;  ///< The length of one pass.
    float gain = 0.5f;     ///< Of the synthesiser; the loudest peaks are rounded off below -1 dBFS.
    std::vector<ScorePart> parts;

    float Seconds() const { return beats * 60.0f / beatsPerMinute; }
};

/// A clip of one pass of the score, played by a General MIDI synthesiser in the background when it is first
/// asked for. Silent on a machine without the synthesiser or a sound font. `priority` is the clip's, with
/// which its playings give way when too many sounds play.
AudioClipPtr MakeMusic(std::string name, Score score, int priority = 0);

/// Plays the score now, on the calling thread; the samples of `MakeMusic`. Throws `std::runtime_error` on a
/// machine without the synthesiser or a sound font.
AudioClip::CompactSamples RenderScore(const Score& score);

}  // namespace engine
