#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/score.h"

namespace content::music {

/// Writes a score bar by bar, in 4/4, from short texts. Bars are counted from 0, and a text's bars are parted
/// by "|". Every text is checked: one whose bars do not add up throws `std::invalid_argument`.
///
/// - A line of notes is a list of notes and rests ("r"), each a name with its octave ("C5", "F#4", "Bb3",
/// middle C
///   being "C4") and, after a "-", its length in eighths (one by default). A leading ">" accents a note.
/// - Chords are one or two to a bar ("G", "Am Em", "D7", "Cmaj7", "F/A", "Bm7b5"...); two share the bar.
/// - A rhythm has 16 steps to a bar. For chords and drums "x" strikes, "X" accents, "o" strikes softly and
/// "-"
///   holds on; for a bass line "1", "3", "5" and "8" play the chord's root, third, fifth and octave, and "7"
///   the step below the next chord's root.
class Song {
public:
    Song(float beatsPerMinute, int bars, float gain);

    /// Returns the index of the new part.
    int Part(int program, int volume, int reverb = 40);
    int Drums(int volume, int reverb = 30);

    void Chords(int fromBar, std::string_view chords);
    void Melody(int part, int fromBar, std::string_view notes, int octaveShift = 0);
    /// The chords of each bar, voiced from `lowestKey` up, on the rhythm, which repeats bar after bar.
    void Comp(int part, int fromBar, int toBar, std::string_view rhythm, int lowestKey, int velocity = 80);
    /// Each chord tone played in turn, up and down, in eighths.
    void Arpeggio(int part, int fromBar, int toBar, int lowestKey, int velocity = 70);
    void Bass(int part, int fromBar, int toBar, std::string_view rhythm, int lowestKey, int velocity = 100);
    /// A drum of the General MIDI kit on a rhythm that repeats every bar, or every two with 32 steps.
    void Beat(int drums, int key, int fromBar, int toBar, std::string_view rhythm, int velocity = 90);

    const engine::Score& Score() const { return score; }

private:
    struct Chord {
        int root = 0;  ///< Pitch class, 0 being C.
        int bass = 0;
        std::vector<int> tones;  ///< Semitones above the root.
    };

    const Chord& ChordAt(float beat) const;
    void Add(int part, float beat, float beats, int key, int velocity);

    engine::Score score;
    std::vector<Chord> halfBars;  ///< Two to a bar.
};

// GM drum keys.
namespace drum {
constexpr int kKick = 36, kSnare = 38, kRim = 37, kClap = 39, kClosedHat = 42, kPedalHat = 44, kOpenHat = 46,
              kLowTom = 45, kMidTom = 47, kHighTom = 50, kCrash = 49, kRide = 51, kTambourine = 54,
              kCowbell = 56, kHighBongo = 60, kLowBongo = 61, kShaker = 70, kClaves = 75, kWoodBlock = 76,
              kLowWoodBlock = 77, kTriangle = 81;
}

}  // namespace content::music
