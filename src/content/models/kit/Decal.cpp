/*
 * Cuts a figure out of a shape's surface by flattening both onto a plane. Decal splits the outline
 * into convex pieces, skips triangles that face away or nearly edge-on, and clips the others
 * against each piece. The corners left over are lifted and joined into triangles again.
 */
#include "content/models/kit/Decal.h"

namespace content {
namespace {

/// Faces more nearly edge-on than this would smear the decal.
constexpr float kLeastFacing = 0.2f;

struct Projection {
    Vec3 across;
    Vec3 up;
    Vec3 toViewer;

    Vec2 Flatten(Vec3 point) const { return {glm::dot(point, across), glm::dot(point, up)}; }
};

Projection ProjectionOf(Facing facing) {
    switch (facing) {
        case Facing::Front: return {kRight, kUp, kForward};
        case Facing::Back: return {kRight, kUp, -kForward};
        case Facing::Right: return {kForward, kUp, kRight};
        case Facing::Top: break;
    }
    return {kRight, kForward, kUp};
}

bool IsConvex(const Outline& counterClockwise) {
    const std::size_t count = counterClockwise.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = counterClockwise[(i + 1) % count];
        if (Cross(corner - counterClockwise[i], counterClockwise[(i + 2) % count] - corner) < 0) return false;
    }
    return true;
}

// Clip needs convex, counter-clockwise pieces. A convex outline stays whole to save cuts, and
// Triangulate is given `whole`, since its indices refer to the order of the corners it was passed.
std::vector<Outline> ConvexPieces(const Outline& outline) {
    const Outline whole = CounterClockwise(outline);
    if (IsConvex(whole)) return {whole};
    std::vector<Outline> pieces;
    for (const auto [a, b, c] : Triangulate(whole)) pieces.push_back({whole[a], whole[b], whole[c]});
    return pieces;
}

// `from` is a copy, so its paint carries over unblended. The normal is left shorter than 1 for
// Decal to lift by.
Vertex Between(Vertex from, const Vertex& to, float t) {
    from.position = Lerp(from.position, to.position, t);
    from.normal = Lerp(from.normal, to.normal, t);
    return from;
}

/// Cuts `face` down to what lies inside `piece`; `spare` is working room.
void Clip(std::vector<Vertex>& face, std::vector<Vertex>& spare, const Outline& piece, const Projection& projection) {
    // Each pass keeps what lies left of one edge's endless line, which is why the piece must be
    // convex. The order of the corners survives, so the result faces the same way as the target.
    for (std::size_t edge = 0; edge < piece.size() && !face.empty(); ++edge) {
        const Vec2 start = piece[edge];
        const Vec2 along = piece[(edge + 1) % piece.size()] - start;
        const auto inside = [&](const Vertex& corner) {
            return Cross(along, projection.Flatten(corner.position) - start);
        };
        spare.clear();
        for (std::size_t i = 0; i < face.size(); ++i) {
            const Vertex& next = face[(i + 1) % face.size()];
            const float here = inside(face[i]);
            const float there = inside(next);
            if (here >= 0) spare.push_back(face[i]);
            // The distances have opposite signs here, so the divisor is not zero: 3 inside and 1
            // outside cut at 3 / (3 + 1) = 0.75 of the way.
            if ((here < 0) != (there < 0)) spare.push_back(Between(face[i], next, here / (here - there)));
        }
        face.swap(spare);
    }
}

}  // namespace

Shape Decal(const Shape& target, Facing facing, const Outline& outline, float lift) {
    const Projection projection = ProjectionOf(facing);
    const std::vector<Outline> pieces = ConvexPieces(outline);
    const std::vector<Vertex>& corners = target.Corners();
    Shape decal;
    std::vector<Vertex> face;
    std::vector<Vertex> spare;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 origin = corners[i].position;
        const Vec3 across = glm::cross(corners[i + 1].position - origin, corners[i + 2].position - origin);
        if (glm::dot(across, projection.toViewer) < kLeastFacing * glm::length(across)) continue;
        for (const Outline& piece : pieces) {
            face.assign(&corners[i], &corners[i] + 3);
            Clip(face, spare, piece, projection);
            for (Vertex& corner : face) {
                // Lifted before the normal gets its full length: position and blended normal both
                // vary evenly over the triangle, so cut corners stay level with the lifted whole.
                // Normalizing first would make them bulge.
                corner.position += corner.normal * lift;
                corner.normal = Normalized(corner.normal);
            }
            // A fan is enough because a clipped triangle stays convex. Fewer than three corners
            // add nothing, and `k + 1` avoids wrapping below zero on an empty face.
            for (std::size_t k = 1; k + 1 < face.size(); ++k) decal.AddTriangle(face[0], face[k], face[k + 1]);
        }
    }
    return decal;
}

}  // namespace content
