/*
 * Draws every number from one 64-bit state that each step advances, so the same seed and the same
 * order of calls give the same results. An extra draw shifts everything after it in that stream.
 */
#include "engine/math/Random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated runs, which the scenery's per-segment seeds rely on.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding
    // up to it.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 RandomStream::InsideUnitCircle() {
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * kPi);
    return radius * Vec2{std::cos(angle), std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are thrown away, so the number of draws varies from call to
        // call.
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
