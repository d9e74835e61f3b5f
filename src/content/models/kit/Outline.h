#pragma once

#include <array>
#include <vector>

#include "content/Prelude.h"

namespace content {

/// A flat figure, as its corners in order, either way round. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

Outline CircleOutline(Vec2 center, Vec2 radii, int sides = 12);
/// A rectangle whose corners are cut off by `chamfer`.
Outline RectangleOutline(Vec2 center, Vec2 size, float chamfer = 0);
/// A star with one point straight up.
Outline StarOutline(Vec2 center, float outerRadius, float innerRadius, int points = 5);

/// The same figure, running counter-clockwise with x right and y up.
Outline CounterClockwise(Outline outline);
/// The figure with every edge moved inwards by `distance`; a negative one grows it.
Outline Inset(const Outline& outline, float distance);
/// Counter-clockwise triangles that cover the figure, as indices of its corners.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the figure's area; negative when it runs clockwise.
float SignedArea(const Outline& outline);

}  // namespace content
