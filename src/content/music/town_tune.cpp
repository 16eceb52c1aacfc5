/*
 * Builds a loop of just under 62 seconds, 32 bars at 124 beats a minute. The sax has the tune from
 * bar 4 to 27 and the brass takes it over at 28, going from chord stabs to a melody on the same
 * part. The bar a range ends on isn't played, so the stabs ending at 28 meet that melody without
 * overlap.
 */
#include "content/music/music.h"
#include "content/music/song.h"

namespace content::music {

/// B flat at dusk, with a spring in it: alto sax and brass stabs over electric piano and slap bass.
engine::Score TownTune() {
    using namespace drum;
    Song song(124.0f, 32, 1.78f);
    const int sax = song.Part(65, 100, 45);
    const int brass = song.Part(61, 78, 45);
    const int piano = song.Part(4, 78, 45);
    const int pad = song.Part(89, 60, 70);
    const int bass = song.Part(36, 100, 20);
    const int drums = song.Drums(92, 25);

    song.Chords(0, "Ebmaj7 | Dm7 | Cm7 | F7");
    song.Chords(4, "Bbmaj7 | Gm7 | Cm7 | F7 | Bbmaj7 | Gm7 | Ebmaj7 | F7");
    // Bar 18, the seventh here, changes to G7 halfway, just when the sax line moves from its
    // written Bb5 to B5, that chord's third.
    song.Chords(12, "Ebmaj7 | F7 | Dm7 | Gm7 | Cm7 | F7 | Bbmaj7 G7 | Cm7 F7");
    song.Chords(20, "Bbmaj7 | Gm7 | Cm7 | F7 | Bbmaj7 | Gm7 | Cm7 F7 | Bb6");
    song.Chords(28, "Ebmaj7 | Dm7 | Cm7 | F7sus4");

    constexpr auto kVerse =
        "r F5 D5 F5 A5-2 F5-2 | G5 F5 D5 Bb4-3 r-2 | r Eb5 G5 Bb5-2 G5 Eb5 C5 | D5-2 C5-2 A4-3 r |"
        "r F5 D5 F5 A5-2 Bb5-2 | D6-2 Bb5 G5 F5-3 r";
    song.Melody(sax, 4, kVerse, -1);
    song.Melody(sax, 10, "G5 F5 Eb5 D5 Eb5-2 G5-2 | F5-4 r-2 C5 Eb5", -1);
    song.Melody(sax, 12,
                "G5-3 Bb5 D6-2 Bb5-2 | A5-3 F5 C5-2 Eb5-2 | F5 E5 F5 A5 C6-2 A5-2 | Bb5-6 r-2 |"
                "G5-2 Eb5 C5 Bb4-2 C5-2 | Eb5-2 F5-2 A5-3 C6 | D6-2 Bb5-2 B5-2 D6-2 | C6-2 G5-2 A5-2 F5-2",
                -1);
    song.Melody(sax, 20, kVerse, -1);
    song.Melody(sax, 26, "Eb5-2 C5-2 A4-2 C5-2 | Bb4-6 r-2", -1);
    song.Melody(brass, 28,
                "Bb5-3 G5 Eb5-2 D5-2 | F5-3 D5 A4-2 C5-2 | Eb5-3 C5 G4-2 Bb4-2 | C5-2 F5-2 Eb5-2 C5-2", -1);

    song.Comp(piano, 0, 32, "..x-..x...x-.x..", 58);
    song.Comp(brass, 12, 28, "...x......x.....", 62, 76);
    song.Comp(pad, 0, 4, "x---------------", 53, 56);
    song.Comp(pad, 28, 32, "x---------------", 53, 56);

    // On Bbmaj7, with 34 as the lowest key, `1` is 34, `8` is 46 and `5` is 41.
    song.Bass(bass, 0, 32, "1..1.8..5..1.7..", 34);

    song.Beat(drums, kKick, 0, 32, "x.....x.x.....x.");
    song.Beat(drums, kSnare, 0, 32, "....x.......x...", 84);
    song.Beat(drums, kClap, 12, 28, "....x.......x...", 70);
    song.Beat(drums, kClosedHat, 0, 32, "xoxoxoxoxoxoxo..", 74);
    // The closed hat's rhythm leaves the last two steps free, so the two hats don't strike
    // together.
    song.Beat(drums, kOpenHat, 0, 32, "..............x.", 66);
    song.Beat(drums, kCowbell, 12, 20, "x.....x.....x...", 50);
    for (const int bar : {4, 12, 20, 28}) song.Beat(drums, kCrash, bar, bar + 1, "X...............", 75);
    return song.Score();
}

}  // namespace content::music
