/*
 * Builds a 64-second loop: 32 bars of four beats at 120 beats a minute. The chords are laid down
 * before the guitar, strings, bass and arpeggio, which read them while writing their notes,
 * whereas the flute's line is spelled out and has to be kept in tune with the chords by hand.
 */
#include "content/music/music.h"
#include "content/music/song.h"

namespace content::music {

/// G major at a trot: a flute over strummed guitar, with a glockenspiel for the sunshine.
engine::Score MeadowTune() {
    using namespace drum;
    Song song(120.0f, 32, 1.48f);
    const int flute = song.Part(73, 100, 45);
    const int guitar = song.Part(25, 82, 35);
    const int glockenspiel = song.Part(9, 62, 60);
    const int strings = song.Part(48, 66, 70);
    const int bass = song.Part(32, 104, 20);
    const int drums = song.Drums(92, 25);

    song.Chords(0, "G | C | G | D");
    song.Chords(4, "G | D | Em | C | G | D | C | D");
    // G/B changes the bass alone: the guitar still plays G, B and D, while the bass line's `1`
    // lands on B, key 47, and its `5` on D.
    song.Chords(12, "C | G/B | Am | D | C | G | Am D | D7");
    song.Chords(20, "G | D | Em | C | G | D | C D | G");
    song.Chords(28, "C | D | Em C | D7");

    constexpr auto kVerse =
        "B4-2 D5-2 G5-3 F#5 | A5-2 F#5-2 D5-4 | E5 F#5 G5-2 B5-2 G5-2 | E5-3 D5 C5-2 E5-2 |"
        "D5-2 B4-2 G4-2 B4 D5 | A4-2 F#4 A4 D5-4";
    song.Melody(flute, 4, kVerse);
    song.Melody(flute, 10, "E5 D5 C5 E5 G5-2 E5-2 | F#5-4 A5-2 r-2");
    song.Melody(
        flute, 12,
        "G5-3 E5 C5-2 E5-2 | D5-3 B4 G4-2 B4-2 | C5-2 E5-2 A5-3 G5 | F#5-6 r-2 |"
        "E5 F#5 G5-2 E5-2 C5-2 | D5 E5 D5-2 B4-2 G4-2 | A4-2 C5-2 D5-2 F#5-2 | A5-2 >C6-2 A5-2 F#5-2");
    song.Melody(flute, 20, kVerse);
    song.Melody(flute, 26, "E5 D5 C5 E5 A5-2 F#5-2 | G5-6 r-2");
    song.Melody(flute, 28,
                "B4-2 C5-2 D5-2 E5-2 | F#5-2 E5-2 D5-2 C5-2 | B4-2 G4-2 C5-2 E5-2 | D5-4 F#5-2 A5-2");
    // `r-8` rests for a whole bar, since a silent bar must still add up to eight eighths.
    song.Melody(glockenspiel, 0, "G5 B5 D6 B5 G5 B5 D6-2 | r-8 | G5 B5 D6 G6 D6 B5 G5-2 | r-4 A5-2 F#5-2");

    song.Comp(guitar, 0, 32, "X.x.x.xox.x.x.xo", 55);
    song.Arpeggio(glockenspiel, 12, 20, 72, 52);
    song.Comp(strings, 12, 28, "x---------------", 52, 58);

    song.Bass(bass, 0, 32, "1...5...1.5.5.7.", 40);

    song.Beat(drums, kKick, 0, 32, "x.......x.x.....");
    song.Beat(drums, kSnare, 0, 32, "....x.......x...");
    song.Beat(drums, kClosedHat, 0, 32, "x.o.x.o.x.o.x.o.", 80);
    song.Beat(drums, kTambourine, 12, 20, "....x.......x..x", 70);
    // These fills are added to the steady snare, not put in its place, so step 12 carries two
    // strikes, at 90 and at 70.
    song.Beat(drums, kSnare, 11, 12, "........x.x.xxxx", 70);
    song.Beat(drums, kSnare, 27, 28, "............xoxo", 70);
    for (const int bar : {4, 12, 20, 28}) song.Beat(drums, kCrash, bar, bar + 1, "X...............", 80);
    return song.Score();
}

}  // namespace content::music
