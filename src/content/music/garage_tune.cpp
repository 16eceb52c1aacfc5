/*
 * Builds a 32-bar loop of 128 beats, a little under 69 seconds at 112 beats a minute, from short
 * texts handed to a `Song`. Parts come first, since the indices they return say where notes go.
 * Chords come next, because the comping, arpeggios and bass look them up as they are written.
 * Across the parts, new sections start at bars 4, 12, 20 and 28.
 */
#include "content/music/music.h"
#include "content/music/song.h"

namespace content::music {

/// F major with a skip in its step: marimba and clarinet over electric piano, with a wood block for the
/// spanners.
engine::Score GarageTune() {
    using namespace drum;
    Song song(112.0f, 32, 2.11f);
    const int marimba = song.Part(12, 108, 40);
    const int clarinet = song.Part(71, 92, 50);
    const int piano = song.Part(4, 74, 40);
    const int pizzicato = song.Part(45, 70, 50);
    const int bass = song.Part(33, 104, 20);
    const int drums = song.Drums(88, 25);

    song.Chords(0, "F | Dm | Bb | C");
    song.Chords(4, "F | Am | Bb | C | F | Am | Gm | C7");
    song.Chords(12, "Bb | C | Am | Dm | Gm | C | F D7 | Gm C7");
    song.Chords(20, "F | Am | Bb | C | F | Am | Gm C7 | F");
    song.Chords(28, "Dm | Bb | Gm | C7");

    constexpr auto kVerse =
        "C5 A4 C5 F5 r A5-2 G5 | E5-2 C5-2 A4-3 r | D5 F5 Bb5-2 A5 G5 F5 D5 | E5-2 G5-2 C5-3 r |"
        "C5 A4 C5 F5 r A5-2 C6 | A5 G5 E5 C5 E5-4";
    // The verse fills bars 4 to 9 and the call below goes on at bar 10; a longer verse would sound
    // over it.
    song.Melody(marimba, 4, kVerse);
    song.Melody(marimba, 10, "D5 Bb4 D5 G5 F5 E5 D5 Bb4 | C5-2 E5-2 G5-2 Bb5-2");
    // The -1 drops the line an octave, so the written F5 sounds as key 65 rather than 77. In bar
    // 18, F5 gives way to F#5 just as D7 replaces F.
    song.Melody(clarinet, 12,
                "F5-3 D5 Bb4-2 D5-2 | E5-3 C5 G4-2 C5-2 | A4 C5 E5 A5 G5-2 E5-2 | F5-6 r-2 |"
                "G5-2 F5 D5 Bb4-2 D5-2 | C5 D5 E5 G5 C6-4 | A5-2 F5-2 F#5-2 A5-2 | G5-2 Bb5-2 >E5-2 C5-2",
                -1);
    song.Melody(marimba, 20, kVerse);
    song.Melody(marimba, 26, "D5 F5 G5-2 E5 G5 Bb5-2 | A5-2 F5-2 C5-2 F5-2");
    song.Melody(
        marimba, 28,
        "D5 F5 A5 F5 D5-2 r-2 | Bb4 D5 F5 D5 Bb4-2 r-2 | G4 Bb4 D5 Bb4 G4-2 r-2 | C5-2 E5-2 G5-2 Bb5-2");

    song.Arpeggio(pizzicato, 0, 4, 60, 72);
    song.Arpeggio(pizzicato, 12, 20, 60, 58);
    song.Comp(piano, 4, 32, "..x-..x-..x-..xo", 57);
    song.Comp(piano, 0, 4, "x-------x-------", 57, 60);

    song.Bass(bass, 0, 4, "1.......1.......", 41);
    song.Bass(bass, 4, 32, "1..1..5...5.1.7.", 41);

    song.Beat(drums, kWoodBlock, 0, 4, "x..x..x...x.x...", 70);
    song.Beat(drums, kKick, 4, 32, "x..x..x...x.....");
    song.Beat(drums, kRim, 4, 12, "....x.......x...", 80);
    song.Beat(drums, kClap, 12, 32, "....x.......x...", 80);
    song.Beat(drums, kClosedHat, 4, 32, "x.x.x.x.x.x.x.x.", 72);
    song.Beat(drums, kWoodBlock, 28, 32, "..x.......x..x..", 60);
    song.Beat(drums, kShaker, 12, 20, "xoxoxoxoxoxoxoxo", 60);
    // `X` adds 25, so these crashes strike at 100.
    for (const int bar : {4, 12, 20}) song.Beat(drums, kCrash, bar, bar + 1, "X...............", 75);
    return song.Score();
}

}  // namespace content::music
