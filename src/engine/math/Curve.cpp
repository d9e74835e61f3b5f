/*
 * Sorts the keys once, then evaluates by finding the two around a time and joining them with a
 * cubic whose end slopes come from the neighbouring spans.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and form a step.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a not-a-number time also ends here.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The first key later than `time`. The checks above keep it inside the list with a key before
    // it, and `span` above zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (Tangent(next - 1) * rest - Tangent(next) * t);
}

float Curve::SlopeAfter(std::size_t key) const {
    const float span = _keys[key + 1].time - _keys[key].time;
    return span > 0 ? (_keys[key + 1].value - _keys[key].value) / span : 0;
}

float Curve::Tangent(std::size_t key) const {
    if (key == 0) return SlopeAfter(0);
    if (key + 1 == _keys.size()) return SlopeAfter(key - 1);
    // The harmonic mean keeps each span monotonic.
    const float before = SlopeAfter(key - 1);
    const float after = SlopeAfter(key);
    // Slopes 1 and 3 give 1.5. Where the direction turns or a side is flat, the tangent is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
