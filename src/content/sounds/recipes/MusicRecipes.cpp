// The three music loops. `Pattern` and `Song` explain the notation.

#include "content/sounds/recipes/Instruments.h"
#include "content/sounds/recipes/Recipe.h"
#include "content/sounds/synth/Song.h"

namespace content::synth {
namespace {

// Each player ties an instrument to its place in the mix. The settings are shared between the
// songs, so a new gain here changes each loop that uses the player. Basses, lead, kick and snare
// set no pan, while the accompaniment is spread out: pluck and bell to one side, piano and brass
// to the other.
constexpr Player kMarimba{Marimba, {.gain = 0.62f, .pan = 0.1f, .reverb = 0.25f}};
constexpr Player kFlute{Flute, {.gain = 0.46f, .pan = 0.1f, .reverb = 0.35f}};
constexpr Player kVibes{Vibraphone, {.gain = 0.42f, .pan = 0.2f, .reverb = 0.35f}};
constexpr Player kLead{Lead, {.gain = 0.52f, .reverb = 0.3f}};
constexpr Player kBell{Bell, {.gain = 0.2f, .pan = 0.4f, .reverb = 0.5f}};
constexpr Player kPiano{ElectricPiano, {.gain = 0.19f, .pan = -0.35f, .reverb = 0.2f}};
constexpr Player kPluck{Pluck, {.gain = 0.27f, .pan = 0.5f, .reverb = 0.3f}};
constexpr Player kBrass{Brass, {.gain = 0.2f, .pan = -0.45f, .reverb = 0.2f}};
constexpr Player kPad{Pad, {.gain = 0.12f, .pan = -0.15f, .reverb = 0.5f}};
constexpr Player kRoundBass{RoundBass, {.gain = 0.42f}};
constexpr Player kDrivingBass{DrivingBass, {.gain = 0.3f}};

// Kick, hats and shaker set no reverb, like the basses, which keeps the pulse dry.
constexpr Drummer kKick{Kick, {.gain = 0.6f}};
constexpr Drummer kSnare{Snare, {.gain = 0.7f, .reverb = 0.15f}};
constexpr Drummer kClap{Clap, {.gain = 0.6f, .pan = -0.1f, .reverb = 0.25f}};
constexpr Drummer kRim{Rim, {.gain = 0.4f, .pan = -0.2f, .reverb = 0.3f}};
constexpr Drummer kTom{Tom, {.gain = 0.42f, .pan = -0.3f, .reverb = 0.2f}};
constexpr Drummer kHat{Hat, {.gain = 0.3f, .pan = 0.3f}};
constexpr Drummer kOpenHat{OpenHat, {.gain = 0.2f, .pan = 0.3f}};
constexpr Drummer kShaker{Shaker, {.gain = 0.3f, .pan = -0.5f}};
constexpr Drummer kCymbal{Cymbal, {.gain = 0.2f, .pan = -0.3f, .reverb = 0.2f}};

// Spelled out over all eight bars of a section, because a shorter pattern repeats: a single bar
// would crash eight times.
constexpr std::string_view kFirstBeatOnly = "x | . | . | . | . | . | . | .";

// Adds to the section opened last, so it has to be called after `Section`, once for each section
// that wants it.
void SunnyGroove(Song& song) {
    song.Bass(kRoundBass, "1 - . 1 . . 5 . | 1 - . 1 . 8 5 3");
    song.Chords(kPiano, ". x . x - . o . | . x . x - . x o");
    song.Drums(kKick, "x . . o x . . .");
    song.Drums(kClap, ". x . x");
    song.Drums(kHat, "o x o x o x o x");
}

/// An easy drive in the sun. It is heard the most, so it is the longest and takes a breather before it repeats.
Channels MergeMusic() {
    // Four sections of eight bars make 32 bars, about 69 seconds at 112 beats a minute. The second
    // number is the swing: slight here, 0.3 in the garage and none in the race.
    Song song(112, 0.1);

    // One chord for each bar. Chords, bass and arpeggios are written relative to these, while the
    // tunes name their notes outright, so a changed chord may call for a changed tune.
    song.Section("C G Am F C G F G");
    SunnyGroove(song);
    song.Melody(kMarimba,
                "E5 . G5 E5 . C5 D5 E5 | D5 - . B4 . G4 B4 D5 | C5 . E5 C5 . A4 C5 E5 | A5 - G5 F5 - . . . |"
                "E5 . G5 E5 . C5 E5 G5 | B5 - . G5 . D5 G5 A5 | A5 . G5 F5 . E5 . C5  | D5 - - - . . . .");

    // Opens with the same four bars as the first section but ends on C7, whose Bb in the tune
    // pulls towards the Fmaj7 that comes next.
    song.Section("C G Am F Dm7 G C C7");
    SunnyGroove(song);
    song.Melody(kMarimba,
                "E5 . G5 E5 . C5 D5 E5 | D5 - . B4 . G4 B4 D5 | C5 . E5 C5 . A4 C5 E5 | A5 - G5 F5 - . . . |"
                "F5 . A5 F5 . D5 E5 F5 | G5 - . D5 . B4 . D5  | C5 - - - . . . .      | . . G4 Bb4 C5 E5 G5 .");
    // The bell answers in the marimba's rests, in bars 4 and 7. A lone dot is a whole bar of
    // silence.
    song.Melody(kBell, ". | . | . | . . . . . C6 A5 C6 | . | . | . . . . G5 C6 E6 . | .");
    song.Arpeggio(kPluck, ". . 3 . . . 4 .");
    song.Drums(kShaker, "o o x o o o x o o o x o o o x o");
    song.Fill(kTom, ". . . . . o x x");

    song.Section("Fmaj7 G Em7 Am7 Dm7 Em7 Fmaj7 G");
    SunnyGroove(song);
    song.Melody(kFlute,
                "A5 - - G5 - - E5 - | D5 - - E5 - - G5 - | G5 - - E5 - - B4 -  | C5 - - - - . C5 E5 |"
                "F5 - - E5 - - D5 - | E5 - - G5 - - B5 - | C6 - - A5 - - F5 A5 | G5 - - - - - . .");
    song.Chords(kPad, "x");
    // Every step sounds now, where the section before had just two notes in a bar.
    song.Arpeggio(kPluck, "1 3 4 2 3 5 4 3");
    song.Drums(kShaker, "o o x o o o x o o o x o o o x o");
    song.Drums(kCymbal, kFirstBeatOnly);

    // The breather: no `SunnyGroove`, so clap and hat drop out, the kick thins to two strokes and
    // the bass mostly holds. It closes on G, which leads back to the C at the start of the loop.
    song.Section("Am7 Fmaj7 C G Am7 Fmaj7 Gsus G");
    song.Melody(kVibes,
                "E5 - - - . . C5 D5 | E5 - - A4 - - . . | G4 - - - . . C5 E5 | D5 - - - - - . . |"
                "E5 - - - . . G5 A5 | A5 - - E5 - - . . | D5 - - C5 - - D5 - | B4 - - - . G4 C5 D5");
    song.Bass(kRoundBass, "1 - - - - . 5 .");
    song.Chords(kPad, "x");
    song.Chords(kPiano, "x - - o - - . .");
    song.Drums(kKick, "x . . . . o . .");
    song.Drums(kRim, ". x . x");
    song.Drums(kShaker, "o x o x o x o x");
    song.Fill(kSnare, ". . . . . o o o");
    return song.Mix();
}

// Leaves out the bass, since each section brings its own line.
void WorkshopGroove(Song& song) {
    song.Chords(kPiano, "x - - o - - . . | x - - - . x - -");
    song.Drums(kKick, "x . . . . o . . | x . . o . o . .");
    song.Drums(kRim, ". x . x");
    song.Drums(kHat, "x o x o x o x o");
}

/// Lazy swing from the workshop radio.
Channels GarageMusic() {
    Song song(92, 0.3);

    // Ends on A7, and so does the second section, where it leads back to the Dm7 that opens the
    // loop. The C# in the tunes' last bars is the third of that chord.
    song.Section("Dm7 G7 Cmaj7 Am7 Dm7 G7 Em7 A7");
    WorkshopGroove(song);
    song.Bass(kRoundBass, "1 - - 1 5 - . . | 1 - - 5 8 - 5 -");
    song.Melody(kVibes,
                ". A4 C5 D5 F5 - E5 D5 | - - . B4 D5 - . . | . G4 B4 C5 E5 - D5 C5 | - - . A4 - - . . |"
                ". A4 C5 D5 F5 - A5 G5 | - - . F5 D5 - B4 - | E5 - G5 E5 D5 - B4 - | C#5 - - E5 - - . .");

    // The second chord turns minor, and the flute's Ab in that bar is the note that makes it so.
    song.Section("Fmaj7 Fm7 Em7 Am7 Dm7 G7 Cmaj7 A7");
    WorkshopGroove(song);
    // Four even steps to a bar, a walking line after the held notes of the first section.
    song.Bass(kRoundBass, "1 3 5 3 | 1 5 8 5");
    song.Melody(kFlute,
                "A5 - - G5 E5 - C5 - | Ab5 - - G5 F5 - C5 - | G5 - - E5 D5 - B4 D5 | C5 - - - . . E5 G5 |"
                "F5 - - E5 D5 - A4 - | B4 - D5 F5 - - D5 -  | C5 - - - - - . .     | .");
    // Silent for six bars, then takes over as the flute's last note dies away and carries the tune
    // to the end of the loop.
    song.Melody(kVibes, ". | . | . | . | . | . | . . . . . G5 B5 G5 | A5 - G5 E5 C#5 - . .");
    song.Chords(kPad, "o");
    song.Drums(kShaker, ". o x o . o x o");
    song.Fill(kSnare, ". . . . . o . o");
    return song.Mix();
}

void RacingGroove(Song& song) {
    // The octave jumps split the eight steps into groups of 3, 3 and 2, which drives the beat
    // without a single rest.
    song.Bass(kDrivingBass, "1 1 8 1 1 8 1 8");
    song.Drums(kKick, "x x x x");
    song.Drums(kSnare, ". x . x");
    // The gap in each group of four falls exactly where the open hat below strikes, so the closed
    // hat never covers it.
    song.Drums(kHat, "x o . o x o . o x o . o x o . o");
    song.Drums(kOpenHat, ". x . x . x . x");
    song.Drums(kCymbal, kFirstBeatOnly);
}

/// Flat out in A minor: a riff, a tune that answers it, and a chorus that climbs.
Channels RaceMusic() {
    // No swing, so the sixteenth notes of hat, arpeggio and fills stay even. Three sections at 148
    // beats a minute last about 39 seconds.
    Song song(148, 0);

    song.Section("Am Am F G Am Am F E");
    RacingGroove(song);
    // Struck where the bass groups of 3, 3 and 2 begin, so that riff and bass lock together.
    song.Chords(kBrass, "x . . x . . x .");
    song.Melody(kLead,
                "A4 . A4 C5 . A4 E5 - | D5 - C5 D5 - C5 A4 . | A4 . A4 C5 . A4 F5 - | E5 - D5 B4 - G4 B4 . |"
                "A4 . A4 C5 . A4 E5 - | G5 - E5 G5 - A5 E5 . | F5 - E5 C5 - A4 C5 - | B4 - - G#4 - - B4 .");
    song.Fill(kTom, ". . . . . . . . . . x o x . x o");

    song.Section("Dm Am F C Dm Am Esus E");
    RacingGroove(song);
    song.Chords(kPad, "x");
    // Sixteen steps to a bar, twice as dense as the arpeggios in `MergeMusic`.
    song.Arpeggio(kPluck, "1 2 3 4 3 2 4 5 1 2 3 4 5 4 3 2");
    song.Melody(kLead,
                "D5 - - F5 - - E5 D5 | E5 - - C5 - - A4 - | C5 - - F5 - - A5 - | G5 - - E5 - - . . |"
                "D5 - - F5 - - A5 -  | A5 - - E5 - - C5 - | B4 - - A4 - - B4 - | E5 - - - - - . .");
    song.Fill(kSnare, "o . o . . . o . o o o o . o x x");

    // The A in the tune over Esus falls to G# over E, and that chord leads back to the A minor at
    // the start of the loop.
    song.Section("F G Em Am F G Esus E");
    RacingGroove(song);
    song.Chords(kPad, "x");
    // Moves the brass off the beat, together with the open hat.
    song.Chords(kBrass, ". x . x . x . x");
    song.Arpeggio(kPluck, "4 3 5 3 6 3 5 3 4 3 5 3 6 5 4 3");
    song.Drums(kClap, ". o . o");
    song.Melody(kLead,
                "A5 - - - G5 - F5 - | G5 - - D5 - - G5 A5 | B5 - - - G5 - E5 - | A5 - - E5 - - A5 B5 |"
                "C6 - - - B5 - A5 - | B5 - - G5 - - D5 -  | E5 - - A5 - - B5 - | G#5 - - - E5 - B4 -");
    song.Fill(kTom, ". . . . . . . . x . x o x o x x");
    return song.Mix();
}

}  // namespace

// The songs are handed over as functions, not as finished sound, so building this list composes
// nothing.
std::vector<Recipe> MusicRecipes() {
    return {
        Loop("MergeBG", Level::Music, MergeMusic),
        Loop("GarageBG", Level::Music, GarageMusic),
        Loop("RaceBG", Level::Music, RaceMusic),
    };
}

}  // namespace content::synth
