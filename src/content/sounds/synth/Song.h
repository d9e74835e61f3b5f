#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "content/sounds/synth/Notation.h"
#include "content/sounds/synth/Oscillators.h"

namespace content::synth {

/// Makes one note, held for `seconds`; it may ring on for longer.
using Instrument = Signal (*)(float hertz, float seconds);
using Drum = Signal (*)();

/// Where a player sits in the mix.
struct Seat {
    float gain = 1;
    float pan = 0;  ///< -1 is left, 1 right.
    float reverb = 0;
};

struct Player {
    Instrument instrument;
    Seat seat;
};

struct Drummer {
    Drum drum;
    Seat seat;
};

/// A few notes in a row on one instrument, `stepSeconds` apart, written as one bar of a `Pattern`.
Signal Phrase(Instrument instrument, std::string_view notes, float stepSeconds);

/// A stereo loop in four-four time, written section by section. Each `Pattern` repeats to fill its section.
class Song {
public:
    /// `swing` delays every second eighth note by that fraction of its length.
    Song(double beatsPerMinute, double swing);

    /// Starts the next section, which has one bar for each chord symbol.
    void Section(std::string_view chords);

    /// The words are notes: "E5".
    void Melody(const Player& player, std::string_view pattern);
    /// The words are degrees of the bar's chord: 1, 3, 5, 7 or 8.
    void Bass(const Player& player, std::string_view pattern);
    /// The words count up the bar's chord from 1, and on into the octaves above.
    void Arpeggio(const Player& player, std::string_view pattern);
    /// "x" strikes the bar's chord and "o" strikes it softly.
    void Chords(const Player& player, std::string_view pattern);
    /// "x" is a full hit and "o" a soft one.
    void Drums(const Drummer& drummer, std::string_view pattern);
    /// As `Drums`, in the section's last bar only.
    void Fill(const Drummer& drummer, std::string_view bar);

    /// The loop, with the tails of its last notes ringing into its first bar.
    Channels Mix() const;

private:
    std::vector<Pattern::Step> Repeat(std::string_view pattern) const;
    const Chord& ChordAt(const Pattern::Step& step) const;
    double TimeOf(double barInSection) const;
    void Play(const Player& player, int key, const Pattern::Step& step);
    void Place(const Signal& sound, const Seat& seat, const Pattern::Step& step);

    double _barSeconds;
    double _swing;
    size_t _barsBefore = 0;
    std::vector<Chord> _chords;
    Signal _left, _right, _reverbSend;
    Dice _touch{1};
    /// By instrument, key and milliseconds: most notes come round many times.
    std::map<Instrument, std::map<std::pair<int, long>, Signal>> _notes;
};

}  // namespace content::synth
