#pragma once

#include <functional>
#include <vector>

#include "content/Prelude.h"
#include "engine/render/Mesh.h"

namespace content {

/// What a face is made of. The fields are those of `Vertex`.
struct Surface {
    Color color;
    float gloss = 0;
    float glow = 0;
    float tint = 1;
};

/// A surface that shines by itself.
constexpr Surface Lit(Color color) {
    return {.color = color, .glow = 1};
}

/// A model being made: loose triangles that are painted, moved and merged, then finished into a mesh. Every operation
/// changes the shape and returns it. The shapes to start from are in Solids.h.
///
///     Shape tree = Cylinder(0.2f, 1).Paint(kBark);
///     tree.Add(Cone(1, 2).Paint(kLeaves).Move({0, 1, 0}));
///     MeshPtr mesh = tree.Finish();
class Shape {
public:
    Shape() = default;
    explicit Shape(const Mesh& mesh);

    /// Faces the side that `cross(b - a, c - a)` points to. One with no area is left out.
    Shape& AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Surface& surface = {});
    Shape& AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    Shape& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Surface& surface = {});
    Shape& Add(const Shape& other);
    /// Adds a placed copy, for repeating one shape.
    Shape& Add(const Shape& other, Vec3 position, Vec3 eulerDegrees = {}, float scale = 1);

    Shape& Move(Vec3 offset);
    /// About the origin.
    Shape& Turn(Vec3 eulerDegrees) { return Turn(Euler(eulerDegrees)); }
    Shape& Turn(Quat rotation);
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3(factor)); }
    Shape& Transform(const Mat4& matrix);
    /// Moves every corner to where `bend` says, for tapers and lumps. The faces come out flat.
    Shape& Warp(const std::function<Vec3(Vec3)>& bend);

    /// Adds the mirror image across x = 0.
    Shape& Mirror();
    /// Makes it `count` copies, spaced evenly round `axis`.
    Shape& Radial(int count, Vec3 axis = kUp);
    /// Makes it `count` copies, each `step` further than the last.
    Shape& Row(int count, Vec3 step);
    /// Turns every face to the other side.
    Shape& Flip();
    /// Adds the back of every face.
    Shape& TwoSided();
    /// Drops the faces for which `unwanted(centre, normal)` holds, such as those that nobody sees.
    Shape& Remove(const std::function<bool(Vec3, Vec3)>& unwanted);
    /// Keeps only the faces whose first corner is `wanted`: a way to pick them by what they are made of.
    Shape& Keep(const std::function<bool(const Vertex&)>& wanted);

    Shape& Paint(const Surface& surface);
    Shape& Paint(Color color) { return Paint(Surface{color}); }
    /// Paints the faces for which `chosen(centre, normal)` holds.
    Shape& PaintWhere(const Surface& surface, const std::function<bool(Vec3, Vec3)>& chosen);
    /// Multiplies the colours by a blend from `low`, at the shape's least extent along `axis`, to `high`.
    Shape& Gradient(Color low, Color high, Vec3 axis = kUp);
    /// Anything else, corner by corner.
    Shape& Edit(const std::function<void(Vertex&)>& change);

    /// Every face shows as a facet.
    Shape& Flat();
    /// Rounds the shading over the edges that bend by less than `creaseDegrees`.
    Shape& Smooth(float creaseDegrees = 50);

    /// Three for each triangle.
    const std::vector<Vertex>& Corners() const { return _corners; }
    int TriangleCount() const { return Count(_corners) / 3; }
    Vec3 Min() const;
    Vec3 Max() const;

    /// The mesh, with equal corners shared.
    MeshPtr Finish() const;

private:
    Vec3 FaceNormal(std::size_t firstCorner) const;
    Vec3 FaceCenter(std::size_t firstCorner) const;

    std::vector<Vertex> _corners;
};

}  // namespace content
