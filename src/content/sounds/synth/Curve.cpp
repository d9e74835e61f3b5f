/*
 * Builds the time-varying values that oscillators, gains and filters read sample by sample; each
 * function returns a closure holding copies of its arguments, so curves nest freely.
 */
#include "content/sounds/synth/Curve.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/synth/Signal.h"

namespace content::synth {

Curve Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: from 220 to 880, the halfway value is 440.
    return [=](float time) { return from * std::pow(to / from, std::min(time / seconds, 1.0f)); };
}

Curve Settle(float from, float to, float seconds) {
    return [=](float time) { return to + (from - to) * std::exp(-time / seconds); };
}

// Needs at least one point, with times in ascending order. Two points at the same time make a
// jump.
Curve Through(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float time) {
        for (size_t i = 1; i < points.size(); ++i) {
            const auto [start, from] = points[i - 1];
            const auto [end, to] = points[i];
            if (time < end) return std::lerp(from, to, (time - start) / (end - start));
        }
        return points.back().second;
    };
}

Curve Wobble(Curve centre, float hertz, float depth) {
    return [=](float time) { return centre(time) * (1 + depth * std::sin(kTurn * hertz * time)); };
}

}  // namespace content::synth
