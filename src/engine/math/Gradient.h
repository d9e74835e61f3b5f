#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Colours along 0..1. One with no keys is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
        bool operator==(const Key&) const = default;
    };

    enum class Mode {
        Blend,
        Fixed,  ///< no blending: each key's colour holds up to its time
    };

    Gradient() = default;
    Gradient(Color color) : _keys{{0, color}} {}
    Gradient(Color from, Color to) : _keys{{0, from}, {1, to}} {}
    /// The keys are in order of time.
    static Gradient Of(std::vector<Key> keys, Mode mode = Mode::Blend);
    /// Equal shares of each colour, with no blending.
    static Gradient OneOf(std::initializer_list<Color> colors);
    /// White that fades in until `inUntil` and out from `outFrom`.
    static Gradient Fade(float inUntil, float outFrom);

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> _keys;
    Mode _mode = Mode::Blend;
};

}  // namespace engine
