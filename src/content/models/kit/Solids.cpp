/*
 * Turns points into the basic solids and sheets that models are made of. Sheet is the common
 * mesher: it joins neighbouring rows with quads, and both Lathe and Loft prepare closed rings for
 * it. Boxes, extrusions and prisms go through Loft, which caps the ends and then settles which way
 * is out. Cylinders, cones, spheres, tori and rods go through Lathe, where the order of the
 * profile settles it instead. Panel and Patch are a lone cap.
 */
#include "content/models/kit/Solids.h"

namespace content {
namespace {

/// Rounds anything with six sides or more, and keeps the rim of a cylinder sharp.
constexpr float kRoundCrease = 62;

Section AtDepth(const Outline& outline, float z) {
    Section section;
    for (const Vec2& point : outline) section.emplace_back(point, z);
    return section;
}

/// A flat section filled in. It faces the side from which its points turn as `Shape::AddTriangle`'s do.
Shape Cap(const Section& section) {
    // The sum of a fan's cross products is the normal times twice the area, so a concave section
    // still gives the right side: its backward triangles subtract.
    Vec3 normal;
    for (std::size_t i = 1; i + 1 < section.size(); ++i)
        normal += glm::cross(section[i] - section[0], section[i + 1] - section[0]);
    // A section without area, such as the tip of a loft, needs no cap and has no direction to
    // normalize.
    if (glm::length(normal) == 0) return {};

    // The outline is turned only to be triangulated in two dimensions. The triangles use the
    // section's own points, so they meet the walls exactly.
    const Quat toPlane = FromToRotation(glm::normalize(normal), kForward);
    Outline outline;
    for (const Vec3& point : section) outline.emplace_back(toPlane * point);
    Shape cap;
    for (const auto [a, b, c] : Triangulate(outline)) cap.AddTriangle(section[a], section[b], section[c]);
    return cap;
}

// Adds up the signed tetrahedra from the first corner to each triangle, which gives six times the
// volume. The sign means something only for a closed solid; an empty one counts as right side out.
bool IsInsideOut(const Shape& solid) {
    const std::vector<Vertex>& corners = solid.Corners();
    float volume = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return corners[i + k].position - corners[0].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return volume < 0;
}

}  // namespace

Shape Box(Vec3 size, float bevel) {
    const Vec2 face(size);
    const float half = size.z / 2;
    if (bevel <= 0) return Extrude(RectangleOutline({}, face), size.z);

    Outline end;
    for (const Vec2& corner : RectangleOutline({}, face - 2 * bevel)) end.insert(end.end(), {corner, corner});
    // From a a b b c c d d to a b b c c d d a: the pairs now sit at points 1 and 2, 3 and 4, 5 and
    // 6, 7 and 0, opposite the cut corners of the middle sections.
    std::ranges::rotate(end, end.begin() + 1);
    const Outline middle = RectangleOutline({}, face, bevel);
    return Loft(
        {AtDepth(end, -half), AtDepth(middle, bevel - half), AtDepth(middle, half - bevel), AtDepth(end, half)});
}

Shape BoxBetween(Vec3 corner, Vec3 opposite, float bevel) {
    return Box(glm::abs(opposite - corner), bevel).Move((corner + opposite) / 2.0f);
}

Shape Block(Vec3 size, float bevel) {
    return Box(size, bevel).Move({0, size.y / 2, 0});
}

Shape Cylinder(float radius, float height, int sides) {
    return Cone(radius, height, sides, radius);
}

Shape Cone(float radius, float height, int sides, float topRadius) {
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides);
}

Shape Sphere(float radius, int sides, int bands) {
    std::vector<Vec2> profile{{0, -radius}};
    // Climbs from the lower pole in equal angles: with 6 bands, i = 3 is the equator. The poles
    // are written out so that their radius is exactly 0.
    for (int i = 1; i < bands; ++i)
        profile.push_back(radius * Vec2(std::sin(kPi * i / bands), -std::cos(kPi * i / bands)));
    profile.emplace_back(0, radius);
    return Lathe(profile, sides).Edit([](Vertex& corner) { corner.normal = Normalized(corner.position); });
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    Outline profile = CircleOutline({radius, 0}, Vec2(tubeRadius), tubeSides);
    // Lathe does not join the last profile point to the first, so the tube is closed by repeating
    // one.
    profile.push_back(profile.front());
    return Lathe(profile, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Cylinder(radius, glm::distance(from, to), sides).Turn(FromToRotation(kUp, to - from)).Move(from);
}

Shape Panel(const Outline& outline) {
    return Cap(AtDepth(CounterClockwise(outline), 0)).Flip();
}

Shape Patch(const Outline& outline) {
    return Panel(outline).Warp([](Vec3 p) { return Vec3(p.x, 0, p.y); });
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    const Outline around = CircleOutline({}, {1, 1}, sides);
    std::vector<Section> rings;
    for (const Vec2& point : profile) {
        Section& ring = rings.emplace_back();
        for (const Vec2& direction : around) ring.emplace_back(direction.x * point.x, point.y, -direction.y * point.x);
        // Sheet does not wrap round, so the seam needs its first point twice: 12 sides take 13
        // points.
        ring.push_back(ring.front());
    }
    // Six sides turn by 60 at each edge, under the crease of 62; four turn by 90 and stay flat.
    return Sheet(rings).Smooth(kRoundCrease);
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    const float half = depth / 2;
    if (bevel <= 0) return Loft({AtDepth(outline, -half), AtDepth(outline, half)});
    const Outline end = Inset(outline, bevel);
    return Loft(
        {AtDepth(end, -half), AtDepth(outline, bevel - half), AtDepth(outline, half - bevel), AtDepth(end, half)});
}

Shape Prism(const Outline& outline, float height, float bevel) {
    // Depth -height / 2 becomes y = height and the other end y = 0. The minus makes this a
    // rotation and not a mirroring, so faces stay outwards.
    return Extrude(outline, height, bevel).Warp([height](Vec3 p) { return Vec3(p.x, height / 2 - p.z, p.y); });
}

Shape Loft(const std::vector<Section>& sections) {
    std::vector<Section> rings = sections;
    for (Section& ring : rings) ring.push_back(ring.front());
    Shape solid = Sheet(rings).Add(Cap(sections.front()).Flip()).Add(Cap(sections.back()));
    // The sections may run either way round, which only shows once the solid is closed.
    if (IsInsideOut(solid)) solid.Flip();
    return solid;
}

Shape Sheet(const std::vector<Section>& rows, const std::function<Surface(int, int)>& surfaceAt) {
    Shape sheet;
    for (int row = 0; row + 1 < Count(rows); ++row) {
        const Section& near = rows[row];
        const Section& far = rows[row + 1];
        for (int column = 0; column + 1 < Count(near); ++column)
            sheet.AddQuad(near[column], near[column + 1], At(far, column + 1), far[column],
                          surfaceAt ? surfaceAt(row, column) : Surface{});
    }
    return sheet;
}

}  // namespace content
