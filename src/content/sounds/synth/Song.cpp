/*
 * Arranges written patterns into a stereo loop. `Section` sets the chords, one to a bar, and the
 * parts called after it are repeated over those bars until the next `Section`. Every part ends in
 * `Place`, which mixes sounds into the left, right and reverb channels at swung times. `Mix` then
 * adds the reverb and folds the overhang back into the start.
 */
#include "content/sounds/synth/Song.h"

#include <cmath>
#include <string>

#include "content/sounds/synth/Reverb.h"

namespace content::synth {
namespace {

int Number(std::string_view word) {
    return std::stoi(std::string(word));
}

}  // namespace

Signal Phrase(Instrument instrument, std::string_view notes, float stepSeconds) {
    // The whole phrase is read as a single bar, so step fractions times this length give seconds:
    // "E5 A5 - -" at 0.08 lasts 0.32 s, with A5 taking 0.24.
    const double seconds = stepSeconds * static_cast<double>(Words(notes).size());
    Signal phrase;
    for (const auto& step : Pattern(notes).steps)
        phrase.Add(instrument(Hertz(step.word), static_cast<float>(step.length * seconds)), 1, step.start * seconds);
    return phrase;
}

Song::Song(double beatsPerMinute, double swing) : _barSeconds(4 * 60 / beatsPerMinute), _swing(swing) {}

void Song::Section(std::string_view chords) {
    // Has to be counted before the chords are cleared, as it moves the new section behind the old
    // one.
    _barsBefore += _chords.size();
    _chords.clear();
    for (std::string_view symbol : Words(chords)) _chords.emplace_back(symbol);
}

void Song::Melody(const Player& player, std::string_view pattern) {
    for (const auto& step : Repeat(pattern)) Play(player, Key(step.word), step);
}

void Song::Bass(const Player& player, std::string_view pattern) {
    for (const auto& step : Repeat(pattern)) Play(player, ChordAt(step).BassKey(Number(step.word)), step);
}

void Song::Arpeggio(const Player& player, std::string_view pattern) {
    for (const auto& step : Repeat(pattern)) {
        const std::vector<int> keys = ChordAt(step).Voicing();
        // Numbers count up from 1 at the lowest key and carry on into higher octaves: on a
        // three-note chord, 5 is the second key an octave up.
        const auto [octave, tone] = std::div(Number(step.word) - 1, static_cast<int>(keys.size()));
        Play(player, keys.at(static_cast<size_t>(tone)) + 12 * octave, step);
    }
}

void Song::Chords(const Player& player, std::string_view pattern) {
    for (const auto& step : Repeat(pattern))
        for (int key : ChordAt(step).Voicing()) Play(player, key, step);
}

void Song::Drums(const Drummer& drummer, std::string_view pattern) {
    const Signal hit = drummer.drum();
    for (const auto& step : Repeat(pattern)) Place(hit, drummer.seat, step);
}

void Song::Fill(const Drummer& drummer, std::string_view bar) {
    std::string pattern;
    // Rests fill all bars but the last, so `bar` sounds once, at the end of the section.
    for (size_t i = 1; i < _chords.size(); ++i) pattern += ". |";
    Drums(drummer, pattern.append(bar));
}

Channels Song::Mix() const {
    constexpr float kRingSeconds = 1.5f;
    const double seconds = _barSeconds * static_cast<double>(_barsBefore + _chords.size());
    Channels mix = {_left, _right};
    // The reverb goes in before the wrap, so that its tail also rings into the loop's start. The
    // other side's slightly larger room makes the echoes differ between the ears.
    mix[0].Add(Reverb(_reverbSend, kRingSeconds, 1.0f)).WrapAround(seconds);
    mix[1].Add(Reverb(_reverbSend, kRingSeconds, 1.07f)).WrapAround(seconds);
    return mix;
}

std::vector<Pattern::Step> Song::Repeat(std::string_view text) const {
    const Pattern pattern(text);
    const auto bars = static_cast<double>(_chords.size());
    std::vector<Pattern::Step> steps;
    // A pattern without bars would never advance, hence the second condition. Steps starting
    // beyond the section are cut: a two-bar pattern over three bars plays its second bar once.
    for (double bar = 0; bar < bars && pattern.bars > 0; bar += pattern.bars)
        for (const auto& step : pattern.steps)
            if (bar + step.start < bars) steps.push_back({step.word, bar + step.start, step.length});
    return steps;
}

const Chord& Song::ChordAt(const Pattern::Step& step) const {
    return _chords.at(static_cast<size_t>(step.start));
}

double Song::TimeOf(double barInSection) const {
    const double beats = 4 * (static_cast<double>(_barsBefore) + barInSection);
    const double toNearestBeat = std::abs(beats - std::round(beats));
    // Beats stay put and what lies between them is delayed, most of all halfway: with a swing of
    // 0.2, beat 0.5 moves to 0.6 and 0.25 to 0.3.
    return (beats + _swing * toNearestBeat) * _barSeconds / 4;
}

void Song::Play(const Player& player, int key, const Pattern::Step& step) {
    const double seconds = TimeOf(step.start + step.length) - TimeOf(step.start);
    // Notes are rendered once per instrument, key and length in milliseconds, then reused. The
    // length is taken after swing, so equal steps can need separate renders.
    Signal& note = _notes[player.instrument][{key, std::lround(seconds * 1000)}];
    if (note.samples.empty()) note = player.instrument(Hertz(key), static_cast<float>(seconds));
    Place(note, player.seat, step);
}

void Song::Place(const Signal& sound, const Seat& seat, const Pattern::Step& step) {
    // No player strikes twice with quite the same force.
    const float gain = seat.gain * (step.word == "o" ? 0.5f : 1.0f) * _touch.Between(0.85f, 1);
    // Cosine and sine keep the power constant across the stereo field: a pan of -1 is left only, 0
    // gives both sides 0.71, and 1 is right only.
    const float angle = (seat.pan + 1) * kTurn / 8;
    const double time = TimeOf(step.start);
    _left.Add(sound, gain * std::cos(angle), time);
    _right.Add(sound, gain * std::sin(angle), time);
    _reverbSend.Add(sound, gain * seat.reverb, time);
}

}  // namespace content::synth
