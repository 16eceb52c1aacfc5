/*
 * Writes a 32-bar tune into a Song, part by part, and returns its score. The chords are laid down
 * first; banjo, guitar, fiddle and bass are given patterns instead of notes and draw on them.
 * Sections start at bars 4, 12, 20 and 28, and the melodies, fiddle and percussion change with
 * them.
 */
#include "content/music/music.h"
#include "content/music/song.h"

namespace content::music {

/// D major on horseback: harmonica and trumpet over a banjo, guitar chucks and hooves on wood blocks.
engine::Score CanyonTune() {
    using namespace drum;
    Song song(108.0f, 32, 1.97f);
    // The first number is a General MIDI programme counted from 0: 56 is the trumpet, 105 the
    // banjo.
    const int harmonica = song.Part(22, 96, 45);
    const int trumpet = song.Part(56, 88, 55);
    const int banjo = song.Part(105, 84, 35);
    const int guitar = song.Part(25, 72, 35);
    const int fiddle = song.Part(110, 64, 65);
    const int bass = song.Part(32, 106, 20);
    const int drums = song.Drums(90, 30);

    song.Chords(0, "D | D | A | A");
    song.Chords(4, "D | G | D | A | D | G | A | D");
    song.Chords(12, "G | D | A | D | G | D | Em A | A7");
    song.Chords(20, "D | G | D | A | D | G | A | D");
    song.Chords(28, "Bm | G | A | A7");

    // Each bar must add up to eight eighths, as in 2 + 2 + 3 + 1. The literals are joined without
    // a space, so the closing bar line keeps their notes apart.
    constexpr auto kVerse =
        "A4-2 D5-2 F#5-3 E5 | D5-2 B4-2 G4-4 | F#4 A4 D5 F#5 A5-2 F#5-2 | E5-6 r-2 |"
        "A4-2 D5-2 F#5-3 A5 | B5-2 A5 G5 D5-2 B4-2 | C#5 E5 A5-2 G5 E5 C#5-2 | D5-6 r-2";
    song.Melody(harmonica, 4, kVerse);
    song.Melody(trumpet, 12,
                "B4-3 D5 G5-2 B5-2 | A5-3 F#5 D5-4 | E5 F#5 E5 C#5 A4-4 | D5-2 F#5-2 A5-4 |"
                "G5-2 B5-2 D6-3 B5 | A5-2 F#5-2 D5-4 | E5-2 G5-2 C#5-2 E5-2 | A5-2 G5-2 E5-2 C#5-2",
                -1);
    song.Melody(harmonica, 20, kVerse);
    song.Melody(harmonica, 28,
                "F#5-3 D5 B4-4 | G4 B4 D5 G5 B5-4 | A5-2 E5-2 C#5-2 A4-2 | G4 A4 C#5 E5 G5-2 E5-2");

    song.Arpeggio(banjo, 0, 32, 62, 72);
    song.Comp(guitar, 0, 32, "..x...x...x...x.", 55);
    song.Comp(fiddle, 12, 20, "x-------x-------", 62, 56);
    song.Comp(fiddle, 28, 32, "x---------------", 62, 56);

    song.Bass(bass, 0, 32, "1.......5.....7.", 38);

    song.Beat(drums, kLowWoodBlock, 0, 32, "X.oxX.oxX.oxX.ox", 62);
    song.Beat(drums, kKick, 0, 32, "x.......x.......");
    song.Beat(drums, kSnare, 0, 32, "....x.......x...", 78);
    song.Beat(drums, kTambourine, 12, 28, "..x...x...x...x.", 62);
    // The end bar is exclusive, so this fill sounds in bar 19, leading into the verse's return.
    song.Beat(drums, kSnare, 19, 20, "........xoxoxoxo", 70);
    for (const int bar : {4, 12, 20, 28}) song.Beat(drums, kCrash, bar, bar + 1, "X...............", 75);
    return song.Score();
}

}  // namespace content::music
