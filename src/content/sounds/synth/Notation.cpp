/*
 * Turns the text that tunes are written in into numbers: notes into keys and frequencies, chord
 * symbols into sets of keys, and bars into timed steps. Notes and chords share one pitch reader,
 * which eats the front of the text and leaves the octave or the chord quality for its caller.
 * Pieces of text are views into the caller's string, which must outlive them.
 */
#include "content/sounds/synth/Notation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace content::synth {
namespace {

constexpr int kOctave = 12;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a further separator, `find` gives `npos`, and the `min` turns that into the rest
        // of the text. Empty pieces are dropped, so repeated spaces do no harm.
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// Takes the letter and any sharp or flat off the front of `text`, and gives their semitones above C.
int TakePitch(std::string_view& text) {
    // A letter's position is its semitone, with dots for the black keys: "Bb" gives 11 - 1 = 10.
    constexpr std::string_view kKeyboard = "C.D.EF.G.A.B";
    const size_t letter = text.empty() ? std::string_view::npos : kKeyboard.find(text.front());
    if (letter == std::string_view::npos) throw std::invalid_argument("Not a note: " + std::string(text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

/// The first key from `lowest` up that has that pitch.
int FoldAbove(int lowest, int pitch) {
    // `%` keeps the sign of a negative number, hence the second round. For C above G3: (0 - 55) %
    // 12 is -7, which becomes 5, and so key 60.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int Key(std::string_view note) {
    const int pitch = TakePitch(note);
    return pitch + kOctave * (std::stoi(std::string(note)) + 1);
}

float Hertz(int key) {
    return 440 * std::exp2(static_cast<float>(key - Key("A4")) / kOctave);
}

float Hertz(std::string_view note) {
    return Hertz(Key(note));
}

std::vector<std::string_view> Words(std::string_view text) {
    return Split(text, ' ');
}

Chord::Chord(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    // `TakePitch` shortens `symbol` to the quality, "Am7" to "m7", so it has to come before the
    // lookup. An unknown quality throws.
    root = TakePitch(symbol);
    intervals = kQualities.at(symbol);
}

int Chord::BassKey(int degree) const {
    // Halving maps 1, 3, 5, 7, 8 to 0, 1, 2, 3, 4. A 7 on a three-note chord finds no tone and
    // falls back to the octave.
    const auto tone = static_cast<size_t>(degree / 2);
    return FoldAbove(Key("G1"), root) + (tone < intervals.size() ? intervals[tone] : kOctave);
}

std::vector<int> Chord::Voicing() const {
    std::vector<int> keys;
    for (int interval : intervals) keys.push_back(FoldAbove(Key("G3"), root + interval));
    std::ranges::sort(keys);
    // A semitone in the middle of a chord is muddy; an octave wider, it shimmers.
    const auto clash = std::ranges::adjacent_find(keys, [](int low, int high) { return high - low == 1; });
    // Cmaj7 folds to 55, 59, 60, 64; the 59 moves up to 71, so the keys need sorting again.
    if (clash != keys.end()) *clash += kOctave;
    std::ranges::sort(keys);
    return keys;
}

Pattern::Pattern(std::string_view text) {
    for (std::string_view bar : Split(text, '|')) {
        const auto words = Words(bar);
        const double length = 1.0 / static_cast<double>(words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            // A hold lengthens the latest step, even across a bar line. "E5 - . G5" gives E5 half
            // a bar from 0 and G5 a quarter from 0.75.
            if (words[i] == "-" && !steps.empty())
                steps.back().length += length;
            else if (words[i] != ".")
                steps.push_back({words[i], bars + static_cast<double>(i) * length, length});
        }
        ++bars;
    }
}

}  // namespace content::synth
