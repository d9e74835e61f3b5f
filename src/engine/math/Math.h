#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. `a * b` applies `b` first.
// Vectors start at zero and rotations at the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// The screen as the game sees it, whatever the window's size: origin bottom left, y up.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    /// With `margin` added on every side.
    Rect Grown(float margin) const { return {min - margin, size + 2 * margin}; }
    /// Empty when the two don't meet.
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Linear blend; `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, held to 0..1.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Truncates toward zero, stopping at the ends of the integer type. Not-a-number gives 0.
template <std::integral Int = int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// The nearest integer, halves to even.
inline int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

/// The unit vector, or zero for a vector of length 1e-5 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// The unsigned angle between two directions.
float Angle(Vec3 a, Vec3 b);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// Turns about z, then x, then y. A positive yaw (y) turns forward towards +x.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward is `forward` and whose up is as near `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Blends along the shorter arc; `t` is held to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Smooth 2D noise in 0..1.
float PerlinNoise(float x, float y);

}  // namespace engine
