/*
 * Turns short texts into notes on a score's parts. `Chords` fills a table of half bars; `Comp`,
 * `Arpeggio` and `Bass` read it through `ChordAt` while they write, so chords set afterwards don't
 * change notes already written. `Melody` and `Beat` don't use the table. All five writers put
 * their notes in through `Add`, and a text that fails a check partway leaves in the score what was
 * written before it.
 */
#include "content/music/song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace content::music {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = 16;
constexpr float kBeatsPerStep = 0.25f;
constexpr float kBeatsPerEighth = 0.5f;

// Returns one piece more than there are separators, so an empty text gives one empty piece and a
// trailing `|` an empty last bar, which both `Chords` and `Melody` refuse. The pieces are views
// into `text`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word : Split(text, ' ')) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw std::invalid_argument(fmt::format("{} in \"{}\"", what, text));
}

/// The pitch class of a note's name at the start of `text`, which it takes off.
int TakePitchClass(std::string_view& text, std::string_view whole) {
    static constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') Refuse("No note's name", whole);
    int pitch = kNaturals[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '#') {
        ++pitch;
        text.remove_prefix(1);
    } else if (!text.empty() && text[0] == 'b') {
        --pitch;
        text.remove_prefix(1);
    }
    // Cb gives 0 - 1 = -1, which becomes 11; B# gives 12, which becomes 0.
    return (pitch + 12) % 12;
}

std::vector<int> TonesOf(std::string_view quality, std::string_view whole) {
    // The whole remainder must match, so once the root of "Bm7b5" is taken off, "m7b5" is looked
    // up. The order of the tones matters: `Bass` plays the second one on a `3`.
    static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},   {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},     {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"dim", {0, 3, 6}},       {"m7b5", {0, 3, 6, 10}}, {"add9", {0, 2, 4, 7}},
        {"9", {0, 4, 7, 10, 2}}, {"7sus4", {0, 5, 7, 10}},
    };
    for (const auto& [name, tones] : kQualities) {
        if (name == quality) return tones;
    }
    Refuse("An unknown chord", whole);
}

}  // namespace

// A bar has two entries, so that a chord can change at its middle. Until `Chords` fills them they
// have no tones, and `Comp` writes nothing there.
Song::Song(float beatsPerMinute, int bars, float gain) : halfBars(std::size_t(bars) * 2) {
    score.beatsPerMinute = beatsPerMinute;
    score.beats = float(bars * kBeatsPerBar);
    score.gain = gain;
}

int Song::Part(int program, int volume, int reverb) {
    score.parts.push_back({.program = program, .volume = volume, .reverb = reverb});
    return int(score.parts.size()) - 1;
}

int Song::Drums(int volume, int reverb) {
    score.parts.push_back({.drums = true, .volume = volume, .reverb = reverb});
    return int(score.parts.size()) - 1;
}

void Song::Chords(int fromBar, std::string_view chords) {
    int bar = fromBar;
    for (std::string_view text : Split(chords, '|')) {
        const auto names = Words(text);
        if (names.empty() || names.size() > 2) Refuse("A bar needs one or two chords", chords);
        if (bar >= std::ssize(halfBars) / 2) Refuse("Too many bars", chords);
        for (std::size_t half = 0; half < 2; ++half) {
            // With a single name, `min(1, 0)` picks it again for the second half.
            std::string_view name = names[std::min(half, names.size() - 1)];
            const std::string_view whole = name;
            Chord chord;
            const std::size_t slash = name.find('/');
            std::string_view bass =
                slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
            name = name.substr(0, slash);
            chord.root = TakePitchClass(name, whole);
            chord.tones = TonesOf(name, whole);
            chord.bass = bass.empty() ? chord.root : TakePitchClass(bass, whole);
            halfBars[std::size_t(bar) * 2 + half] = chord;
        }
        ++bar;
    }
}

void Song::Melody(int part, int fromBar, std::string_view notes, int octaveShift) {
    float beat = float(fromBar * kBeatsPerBar);
    for (std::string_view bar : Split(notes, '|')) {
        const float barEnd = beat + kBeatsPerBar;
        for (std::string_view word : Words(bar)) {
            const std::string_view whole = word;
            int velocity = 92;
            if (word[0] == '>') {
                velocity = 112;
                word.remove_prefix(1);
            }
            float eighths = 1.0f;
            if (const std::size_t dash = word.find('-'); dash != std::string_view::npos) {
                // Fractions work too, so "C5-1.5" lasts 0.75 beats; `stof` itself throws if no
                // number follows the dash.
                eighths = std::stof(std::string(word.substr(dash + 1)));
                word = word.substr(0, dash);
            }
            if (word != "r") {
                const int pitch = TakePitchClass(word, whole);
                if (word.size() != 1 || word[0] < '0' || word[0] > '8')
                    Refuse("A note needs its octave", whole);
                // C4 gives 12 * 5 + 0 = 60; an octave shift of -1 makes it 48.
                const int key = 12 * (word[0] - '0' + 1 + octaveShift) + pitch;
                // The note sounds for 95% of its time while `beat` moves on by all of it, which
                // leaves a small gap between repeated notes.
                Add(part, beat, eighths * kBeatsPerEighth * 0.95f, key, velocity);
            }
            beat += eighths * kBeatsPerEighth;
        }
        // Seven eighths stop 0.5 short of the bar's end, and the message reports 3.5 beats. The
        // tolerance allows for rounding in fractional lengths.
        if (std::abs(beat - barEnd) > 1e-3f) Refuse(fmt::format("A bar of {} beats", beat - barEnd + 4), bar);
    }
}

void Song::Comp(int part, int fromBar, int toBar, std::string_view rhythm, int lowestKey, int velocity) {
    if (rhythm.size() != kStepsPerBar) Refuse("A rhythm needs 16 steps", rhythm);
    for (int bar = fromBar; bar < toBar; ++bar) {
        for (int step = 0; step < kStepsPerBar; ++step) {
            const char mark = rhythm[std::size_t(step)];
            if (mark != 'x' && mark != 'X' && mark != 'o') continue;
            int held = 1;
            while (step + held < kStepsPerBar && rhythm[std::size_t(step + held)] == '-') ++held;
            const float beat = float(bar * kBeatsPerBar) + float(step) * kBeatsPerStep;
            const int strike = mark == 'X' ? velocity + 20 : mark == 'o' ? velocity - 25 : velocity;
            // Looked up once per strike, so a chord held past the middle of the bar doesn't change
            // there.
            const Chord& chord = ChordAt(beat);
            for (const int tone : chord.tones) {
                const int pitch = (chord.root + tone) % 12;
                // Moves the pitch class to the first key at or above `lowestKey`: from 57, the F
                // chord's 5, 9 and 0 become 65, 57 and 60. The added 12 keeps the remainder from
                // going negative.
                const int key = lowestKey + (pitch - lowestKey % 12 + 12) % 12;
                Add(part, beat, float(held) * kBeatsPerStep * 0.9f, key, strike);
            }
        }
    }
}

void Song::Arpeggio(int part, int fromBar, int toBar, int lowestKey, int velocity) {
    for (int bar = fromBar; bar < toBar; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float beat = float(bar * kBeatsPerBar) + float(eighth) * kBeatsPerEighth;
            const Chord& chord = ChordAt(beat);
            std::vector<int> keys;
            for (const int tone : chord.tones) {
                const int pitch = (chord.root + tone) % 12;
                keys.push_back(lowestKey + (pitch - lowestKey % 12 + 12) % 12);
            }
            std::ranges::sort(keys);
            // F from key 60 gives 60, 65, 69 and now 72, so its bar runs 60 65 69 72 60 72 69 65.
            // The chord must be set beforehand: `front()` needs at least one tone.
            keys.push_back(keys.front() + 12);
            // Up and back down: 0 1 2 3 4 3 2 1 over a bar, folded into the chord's tones.
            const int climb = eighth < 5 ? eighth : 8 - eighth;
            const int key = keys[std::size_t(climb) % keys.size()];
            Add(part, beat, kBeatsPerEighth * 1.6f, key, eighth % 2 == 0 ? velocity : velocity - 12);
        }
    }
}

void Song::Bass(int part, int fromBar, int toBar, std::string_view rhythm, int lowestKey, int velocity) {
    if (rhythm.size() != kStepsPerBar) Refuse("A rhythm needs 16 steps", rhythm);
    for (int bar = fromBar; bar < toBar; ++bar) {
        for (int step = 0; step < kStepsPerBar; ++step) {
            const char mark = rhythm[std::size_t(step)];
            if (mark == '.' || mark == '-') continue;
            int held = 1;
            while (step + held < kStepsPerBar && rhythm[std::size_t(step + held)] == '-') ++held;
            const float beat = float(bar * kBeatsPerBar) + float(step) * kBeatsPerStep;
            const Chord& chord = ChordAt(beat);
            const auto third = chord.tones.size() > 1 ? chord.tones[1] : 4;
            int pitch = 0;
            int octave = 0;
            // `1` and `8` follow the bass after a slash, `3` and `5` the root.
            switch (mark) {
                case '1': pitch = chord.bass; break;
                case '3': pitch = chord.root + third; break;
                case '5': pitch = chord.root + 7; break;
                case '8': pitch = chord.bass, octave = 12; break;
                // Leads into the next bar, not the next half bar: before a bar on C, 0 - 1 = -1
                // lands on B.
                case '7': {
                    const float next = std::min(float(bar + 1) * kBeatsPerBar, score.beats - 0.01f);
                    pitch = ChordAt(std::fmod(next, score.beats)).bass - 1;
                    break;
                }
                default: Refuse("An unknown step of a bass line", rhythm);
            }
            // The octave is added after the remainder, which would otherwise fold an `8` back onto
            // the `1`. With `lowestKey` at 41, the `5` of G is 14 and gives 41 + 33 % 12 = 50.
            const int key = lowestKey + (pitch - lowestKey % 12 + 24) % 12 + octave;
            Add(part, beat, float(held) * kBeatsPerStep * 0.92f, key, velocity);
        }
    }
}

void Song::Beat(int drums, int key, int fromBar, int toBar, std::string_view rhythm, int velocity) {
    if (rhythm.size() != kStepsPerBar && rhythm.size() != 2 * kStepsPerBar)
        Refuse("A beat needs 16 or 32 steps", rhythm);
    const int steps = int(rhythm.size());
    for (int step = fromBar * kStepsPerBar; step < toBar * kStepsPerBar; ++step) {
        // Counted from `fromBar`, so a 32-step rhythm starts with its first half even at an odd
        // bar.
        const char mark = rhythm[std::size_t((step - fromBar * kStepsPerBar) % steps)];
        if (mark != 'x' && mark != 'X' && mark != 'o') continue;
        const int strike = mark == 'X' ? velocity + 25 : mark == 'o' ? velocity - 30 : velocity;
        Add(drums, float(step) * kBeatsPerStep, kBeatsPerStep, key, strike);
    }
}

const Song::Chord& Song::ChordAt(float beat) const {
    // Beat 10 gives 5, the second half of bar 2; a beat past the end gets the last chord.
    const auto half = std::size_t(beat / (kBeatsPerBar / 2.0f));
    return halfBars.at(std::min(half, halfBars.size() - 1));
}

void Song::Add(int part, float beat, float beats, int key, int velocity) {
    // `at` throws for an unknown part. The clamp matters for soft strikes: 25 less than a velocity
    // of 20 would be -5, and becomes 1.
    score.parts.at(std::size_t(part)).notes.push_back({beat, beats, key, std::clamp(velocity, 1, 127)});
}

}  // namespace content::music
