/*
 * Makes and reworks flat figures held as lists of corners. The generators run counter-clockwise,
 * but callers may pass either direction, so Inset and Triangulate read it from the sign of
 * SignedArea. Triangulate cuts off one ear after another until two corners remain.
 */
#include "content/models/kit/Outline.h"

#include <numeric>

namespace content {
namespace {

/// The direction `turns` of a full turn counter-clockwise from straight up.
Vec2 Heading(float turns) {
    return {-std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
}

/// Whether the corner between `a` and `c` can be cut off without taking in another corner.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, Vec2 a, Vec2 b, Vec2 c) {
    // A corner that bends inwards is no ear; a straight one passes and gives a triangle without
    // area.
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 p = outline[index];
        // Compared by position, not index, so a second corner at the same spot does not block the
        // ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Outline CircleOutline(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    // The half step puts a flat side on top instead of a corner: with 4 sides the first corner
    // lies at 45 degrees, giving an upright square.
    for (int i = 0; i < sides; ++i) outline.push_back(center + radii * Heading((i + 0.5f) / sides));
    return outline;
}

Outline RectangleOutline(Vec2 center, Vec2 size, float chamfer) {
    const Vec2 lo = center - size / 2.0f;
    const Vec2 hi = center + size / 2.0f;
    if (chamfer <= 0) return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    return {{lo.x + chamfer, lo.y}, {hi.x - chamfer, lo.y}, {hi.x, lo.y + chamfer}, {hi.x, hi.y - chamfer},
            {hi.x - chamfer, hi.y}, {lo.x + chamfer, hi.y}, {lo.x, hi.y - chamfer}, {lo.x, lo.y + chamfer}};
}

Outline StarOutline(Vec2 center, float outerRadius, float innerRadius, int points) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(center + (i % 2 == 0 ? outerRadius : innerRadius) * Heading(0.5f * i / points));
    return outline;
}

float SignedArea(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

Outline CounterClockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const float inwards = SignedArea(outline) < 0 ? -distance : distance;
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = Normalized(outline[(i + 1) % count] - outline[i]);
        const Vec2 along = before + after;
        // Dividing by 1 + cosine moves both edges by the full distance: at a right angle `along`
        // is (1, 1), the cosine 0 and the shift (-d, d). The lower bound takes over at turns
        // beyond about 134 degrees, where the corner would shoot far out or the divisor reach
        // zero.
        const float mitre = std::max(1 + glm::dot(before, after), kSharpestMitre);
        inset.push_back(outline[i] + Vec2(-along.y, along.x) * (inwards / mitre));
    }
    return inset;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // Only the list of indices is reversed, so triangles come out counter-clockwise while still
    // naming the caller's corners.
    if (SignedArea(outline) < 0) std::ranges::reverse(remaining);

    std::vector<std::array<int, 3>> triangles;
    // A full round without an ear ends the loop, so a figure that crosses itself cannot hang it.
    // Otherwise n corners give n - 2 triangles.
    for (int at = 0, misses = 0; Count(remaining) >= 3 && misses < Count(remaining);) {
        const int count = Count(remaining);
        at %= count;
        const std::array ear{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, outline[ear[0]], outline[ear[1]], outline[ear[2]])) {
            triangles.push_back(ear);
            remaining.erase(remaining.begin() + at);
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
    return triangles;
}

}  // namespace content
