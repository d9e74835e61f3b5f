/*
 * Supplies the scalar, vector and rotation helpers that the engine builds on, with degrees outside
 * and radians only within. Many go through `Normalized`, whose zero result for a tiny vector lets
 * callers test for a missing direction instead of dividing by zero.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

Vec3 AnyPerpendicular(Vec3 v) {
    // Crossing with an axis nearly parallel to `v` would give almost nothing to normalize, so a
    // steep `v` uses forward instead of up.
    return glm::normalize(glm::cross(std::abs(v.y) < 0.99f ? kUp : kForward, v));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped to 360 comes out as 360, which is
    // outside the range and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3{};
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);

    // Negated because a positive turn about x tips forward downwards.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to the view here, so any sideways axis will do.
    if (x == Vec3{}) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions make both the real part and the cross product below vanish, and the axis
    // has to be picked by hand.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(a));
    // This is the wanted rotation times twice the cosine of its half angle; normalizing removes
    // that factor without any trigonometry.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y}));
}

}  // namespace engine
