#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace content::synth {

/// A pitch, gain or cut-off as it changes over the seconds of a sound. A plain number is a flat curve.
class Curve {
public:
    Curve(float value) : _function([value](float) { return value; }) {}
    template <std::invocable<float> Function>
    Curve(Function function) : _function(std::move(function)) {}

    float operator()(float seconds) const { return _function(seconds); }

private:
    std::function<float(float)> _function;
};

/// Slides evenly in pitch, then stays at `to`. Both ends are above zero.
Curve Glide(float from, float to, float seconds);

/// Rushes from `from` towards `to`, covering two thirds of the way in `seconds`.
Curve Settle(float from, float to, float seconds);

/// Straight lines through (seconds, value) points, flat beyond the last.
Curve Through(std::vector<std::pair<float, float>> points);

/// Vibrato or tremolo: `centre` varied by the fraction `depth`, `hertz` times a second.
Curve Wobble(Curve centre, float hertz, float depth);

}  // namespace content::synth
