#pragma once

#include "content/models/kit/Outline.h"
#include "content/models/kit/Shape.h"

// The shapes that models start from. All are white and face outwards. Round ones are smooth; `Flat()` facets them.
namespace content {

/// Centred on the origin. `bevel` cuts every edge back by that much: 44 triangles instead of 12.
Shape Box(Vec3 size, float bevel = 0);
/// Between two opposite corners.
Shape BoxBetween(Vec3 corner, Vec3 opposite, float bevel = 0);
/// A box that stands on y = 0.
Shape Block(Vec3 size, float bevel = 0);

/// Cylinders and cones stand on y = 0.
Shape Cylinder(float radius, float height, int sides = 12);
Shape Cone(float radius, float height, int sides = 12, float topRadius = 0);
/// Centred on the origin.
Shape Sphere(float radius, int sides = 10, int bands = 6);
/// Lies flat, centred on the origin.
Shape Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
/// A rod from one point to another; with 4 sides it is a square beam.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 4);

/// A figure in x and y, seen from -z: the way a camera looking forward sees it.
Shape Panel(const Outline& outline);
/// A figure in x and z, seen from above.
Shape Patch(const Outline& outline);

/// A profile of (radius, height) points turned round the y axis. Go from the bottom, round the outside, to the top.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12);
/// A figure in x and y, given `depth` along z and centred on z = 0. `bevel` cuts back the edges of both ends.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);
/// A figure in x and z, raised from y = 0 to `height`.
Shape Prism(const Outline& outline, float height, float bevel = 0);

/// One cross-section of a loft.
using Section = std::vector<Vec3>;

/// A closed solid through flat sections with the same number of points, either way round.
Shape Loft(const std::vector<Section>& sections);
/// An open sheet through rows with the same number of points. It faces cross(along a row, towards the next row).
/// `surfaceAt(row, column)` paints the quad that starts at that point.
Shape Sheet(const std::vector<Section>& rows, const std::function<Surface(int, int)>& surfaceAt = {});

}  // namespace content
