#pragma once

#include <string_view>
#include <vector>

namespace content::synth {

/// The key of a note such as "C4" (60), "F#5" or "Bb2", in semitones. Throws on anything else.
int Key(std::string_view note);
float Hertz(int key);
float Hertz(std::string_view note);

std::vector<std::string_view> Words(std::string_view text);

/// A chord read from a symbol such as "C", "Am7", "Fmaj7" or "Gsus".
struct Chord {
    explicit Chord(std::string_view symbol);

    /// The key of the bass note on `degree`: 1, 3, 5, 7 or 8 (the octave).
    int BassKey(int degree) const;
    /// The chord's keys, lowest first, folded into one octave so that changes of chord move by small steps.
    std::vector<int> Voicing() const;

    int root;                    ///< Semitones above C.
    std::vector<int> intervals;  ///< Semitones above the root.
};

/// Bars of rhythm, such as "E5 - . G5 | C5 - - -". The words of a bar share it evenly; "." is a rest and "-" holds
/// the word before it.
struct Pattern {
    struct Step {
        std::string_view word;
        double start, length;  ///< In bars.
    };

    explicit Pattern(std::string_view text);

    std::vector<Step> steps;
    int bars = 0;
};

}  // namespace content::synth
