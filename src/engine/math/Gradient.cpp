/*
 * Finds the first key at or after a time and returns its colour or a blend with the key before it,
 * so the binary search needs keys sorted by time.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Math.h"

namespace engine {

Gradient Gradient::Of(std::vector<Key> keys, Mode mode) {
    Gradient gradient;
    gradient._keys = std::move(keys);
    gradient._mode = mode;
    return gradient;
}

Gradient Gradient::OneOf(std::initializer_list<Color> colors) {
    std::vector<Key> keys;
    // A key marks the end of its share: three colours get times 1/3, 2/3 and 1.
    for (const Color color : colors)
        keys.push_back({static_cast<float>(keys.size() + 1) / static_cast<float>(colors.size()), color});
    return Of(std::move(keys), Mode::Fixed);
}

Gradient Gradient::Fade(float inUntil, float outFrom) {
    const Color unseen = kWhite.WithAlpha(0);
    // With no fade-in the first key must be white itself, since time 0 finds that key and not the
    // second one at 0.
    return Of({{0, inUntil > 0 ? unseen : kWhite}, {inUntil, kWhite}, {outFrom, kWhite}, {1, unseen}});
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return kWhite;
    const auto next = std::ranges::lower_bound(_keys, time, {}, &Key::time);
    if (next == _keys.end()) return _keys.back().color;
    if (next == _keys.begin() || _mode == Mode::Fixed) return next->color;
    const Key& previous = *std::prev(next);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
