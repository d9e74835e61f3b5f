#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Math.h"

namespace engine {

/// A repeatable run of random numbers. Artwork and particles keep their own, so that they never change how a game goes.
class RandomStream {
public:
    explicit RandomStream(std::int64_t seed = 0) : _state(static_cast<std::uint64_t>(seed)) {}

    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// Throws for an empty list.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list)))));
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The one generator behind every rule of the game.
class Random {
public:
    static void Seed(std::int64_t seed) { Stream() = RandomStream(seed); }

    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

    template <class List>
    static const auto& Pick(const List& list) {
        return Stream().Pick(list);
    }

private:
    static RandomStream& Stream();
};

}  // namespace engine
