#pragma once

#include "content/models/kit/Solids.h"

// Thrifty pieces for scenery. They come painted and faceted, stand on y = 0, and have no underside.
namespace content::masonry {

/// From a rectangle of `base` (x and z) up to one of `top`: a box, a hipped roof, a pyramid.
Shape Frustum(Vec2 base, Vec2 top, float height, const Surface& surface);
Shape Slab(Vec3 size, const Surface& surface);
/// A slab that darkens towards the ground.
Shape Walls(Vec3 size, Color color);

/// A profile of (radius, height) points turned round the y axis.
Shape Turned(const std::vector<Vec2>& profile, int sides, const Surface& surface);
/// The same, with `surfaces` taken in turn from the bottom band upwards.
Shape Banded(const std::vector<Vec2>& profile, int sides, const std::vector<Surface>& surfaces);
/// The same, with `first` and `second` taken in turn round the axis.
Shape Gored(const std::vector<Vec2>& profile, int sides, Color first, Color second);
/// Open at both ends.
Shape Beam(Vec3 from, Vec3 to, float radius, const Surface& surface, int sides = 4);
/// An uneven ball centred on the origin, lighter on top: foliage, a boulder, a snowdrift.
Shape Lump(Vec3 radii, Color color, int sides = 5);

struct Roof {
    float height = 4;
    Color color;
    float overhang = 0.7f;
    float thickness = 0.5f;
};

/// A pitched roof on top of walls of `size`, with its gables in `wall` towards -x and +x.
Shape GableRoof(Vec3 size, Color wall, const Roof& roof);

// Figures are flat, drawn in x and y, and seen from -z until they are hung on a wall.

Shape Figure(const Outline& outline, const Surface& surface);
Shape Pane(Vec2 center, Vec2 size, const Surface& surface);
/// A line of `width` through `points`.
Shape Stroke(const std::vector<Vec2>& points, float width, const Surface& surface);
/// A doorway with a pointed top, standing on `foot`.
Shape Doorway(Vec2 foot, Vec2 size, const Surface& surface);
/// Squares of `cell` in two colours, centred on the origin.
Shape Chequers(int columns, int rows, float cell, Color first, Color second);

/// Hangs a figure on the road side (-x) of walls of `size`. A higher `layer` covers a lower.
Shape OnFront(Shape figure, Vec3 size, int layer = 1);
/// Hangs it on both ends (-z and +z).
Shape OnEnds(Shape figure, Vec3 size, int layer = 1);
Shape OnFrontAndEnds(const Shape& figure, Vec3 size, int layer = 1);

struct Glazing {
    int columns = 2;
    int floors = 2;
    float firstHeight = 5;  ///< of the middle of the lowest row
    float floorHeight = 3.6f;
    Vec2 pane{1.7f, 2.1f};
    Surface glass;
};

/// Rows of windows on the front and both ends of walls of `size`.
Shape Windows(Vec3 size, const Glazing& glazing);
/// A stripe round the front and both ends, from `y` upwards.
Shape Band(Vec3 size, float y, float height, const Surface& surface);
/// A striped canopy over the front at height `y`.
Shape Awning(Vec3 size, float y, Color first, Color second);

}  // namespace content::masonry
